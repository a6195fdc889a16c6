#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/core/Stamp.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::display {

// A picture for images and buttons of the 2D layer: a region of a bitmap (the whole bitmap,
// or a named part of an atlas). A frame, when set, places a trimmed region inside a larger
// logical size (frame.x and frame.y are the negative offset of the region in it).
class Texture {
 public:
  static std::shared_ptr<Texture> fromBitmapData(std::shared_ptr<bitmap::BitmapData> bitmap, double scale = 1);
  // A solid texture of the size and 0xAARRGGBB colour.
  static std::shared_ptr<Texture> fromColor(int width, int height, std::uint32_t argb);
  // A part of another texture, at its scale; region is in that texture's bitmap pixels.
  static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const geom::Rectangle& region,
                                              std::optional<geom::Rectangle> frame = std::nullopt);

  Texture(std::shared_ptr<bitmap::BitmapData> bitmap, const geom::Rectangle& region,
          std::optional<geom::Rectangle> frame = std::nullopt, double scale = 1);

  const std::shared_ptr<bitmap::BitmapData>& bitmapData() const { return bitmap_; }
  // The region in the bitmap's pixels.
  const geom::Rectangle& region() const { return region_; }
  const std::optional<geom::Rectangle>& frame() const { return frame_; }
  double scale() const { return scale_; }
  // The logical size in bitmap pixels, and in layout units.
  double pixelWidth() const { return frame_ ? frame_->width : region_.width; }
  double pixelHeight() const { return frame_ ? frame_->height : region_.height; }
  double width() const { return pixelWidth() / scale_; }
  double height() const { return pixelHeight() / scale_; }
  void dispose() {
    bitmap_.reset();
    // Images that show it see the change.
    core::Stamp::next();
  }

 private:
  std::shared_ptr<bitmap::BitmapData> bitmap_;
  geom::Rectangle region_;
  std::optional<geom::Rectangle> frame_;
  double scale_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace runtime::display
