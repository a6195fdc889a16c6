/*
 * Builds textures as views onto shared bitmaps: whole pictures, solid colours and parts of other
 * textures share pixels by pointer, without copying. All the factories end in the constructor,
 * which checks the bitmap and scale.
 */
#include "runtime/display/Texture.h"

#include <stdexcept>

namespace runtime::display {

Texture::Texture(std::shared_ptr<bitmap::BitmapData> bitmap, const geom::Rectangle& region,
                 std::optional<geom::Rectangle> frame, double scale)
    : bitmap_(std::move(bitmap)), region_(region), frame_(frame), scale_(scale) {
  // Tests the member, as the parameter has been moved from.
  if (!bitmap_) throw std::invalid_argument("Texture: bitmap is null");
  if (!(scale_ > 0)) throw std::invalid_argument("Texture: scale must be above 0");
}

std::shared_ptr<Texture> Texture::fromBitmapData(std::shared_ptr<bitmap::BitmapData> bitmap, double scale) {
  if (!bitmap) throw std::invalid_argument("Texture::fromBitmapData: bitmap is null");
  // Read while `bitmap` still holds the pointer, before it is moved on.
  geom::Rectangle r = bitmap->rect();
  return std::make_shared<Texture>(std::move(bitmap), r, std::nullopt, scale);
}

std::shared_ptr<Texture> Texture::fromColor(int width, int height, std::uint32_t argb) {
  return fromBitmapData(std::make_shared<bitmap::BitmapData>(width, height, true, argb));
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const geom::Rectangle& region,
                                              std::optional<geom::Rectangle> frame) {
  if (!parent) throw std::invalid_argument("Texture::fromTexture: parent is null");
  // The region counts from the parent's corner: x 20 in a parent starting at x 100 becomes 120 in
  // the bitmap. A disposed parent has no bitmap, so the constructor throws.
  geom::Rectangle r{parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
  return std::make_shared<Texture>(parent->bitmap_, r, frame, parent->scale_);
}

}  // namespace runtime::display
