#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace runtime::display {

// Shows a (shared) bitmap at its pixel size; smoothing picks bilinear over nearest sampling
// when it is scaled or turned. Its input goes to its container.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<bitmap::BitmapData> data = nullptr, bool smoothing = false)
      : data_(std::move(data)), smoothing_(smoothing) {}

  const std::shared_ptr<bitmap::BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<bitmap::BitmapData> d) {
    data_ = std::move(d);
    markChanged();
  }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool s) {
    smoothing_ = s;
    markChanged();
  }

  bool interactive() const override { return false; }
  geom::Rectangle localBoundsSelf() const override;
  void render(RenderContext& context) const override;
  std::uint64_t contentStamp() const override;
  bool coversOpaque(const geom::Matrix& m, const geom::Rectangle& area) const override;

 private:
  // Rectangles (bitmap pixels) that hold every pixel that is not transparent: the tight part
  // of each tile that shows something, joined along rows and columns; null while the bitmap
  // has not stayed the same since the last paint.
  const std::vector<geom::Rectangle>* shownTiles() const;

  std::shared_ptr<bitmap::BitmapData> data_;
  bool smoothing_;
  mutable std::uint64_t paintedVersion_ = 0;  // of the bitmap at the last paint
  mutable std::uint64_t tilesVersion_ = 0;    // of the bitmap that tiles_ describe
  mutable std::vector<geom::Rectangle> tiles_;
  // For each of tiles_, a copy of its pixels where it is tall and narrow (else null).
  mutable std::vector<std::unique_ptr<bitmap::BitmapData>> packed_;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace runtime::display
