/*
 * Uploads one shared bitmap as a 2D texture when prepare() of the base class finds it stale.
 * Staleness comes from two sides: setBitmapData() sets the base's dirty flag, while drawing into
 * the bitmap moves its version away from the one noted at the last upload.
 */
#include "runtime/gl/textures/BitmapTexture.h"

#include <stdexcept>

#include "runtime/gl/textures/PixelTransfer.h"

namespace runtime::gl::textures {

BitmapTexture::BitmapTexture(std::shared_ptr<bitmap::BitmapData> bitmapData, bool generateMipmaps,
                             std::string name)
    : TextureBase(std::move(name)), generateMipmaps_(generateMipmaps) {
  setBitmapData(std::move(bitmapData));
}

void BitmapTexture::setBitmapData(std::shared_ptr<bitmap::BitmapData> bitmapData) {
  if (!bitmapData) throw std::invalid_argument("BitmapTexture::setBitmapData: bitmapData is null");
  bitmapData_ = std::move(bitmapData);
  invalidate();
}

bool BitmapTexture::sourceChanged() const {
  return !bitmapData_->disposed() && bitmapData_->version() != uploadedVersion_;
}

void BitmapTexture::upload() {
  uploadedVersion_ = bitmapData_->version();
  // RGBA rows are a multiple of 4 bytes long (3 pixels take 12), so this alignment means no
  // padding between rows.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (bitmapData_->disposed()) {
    // A disposed bitmap shows as one transparent texel rather than stale pixels.
    const std::uint8_t clear[4] = {0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
  } else {
    const auto rgba = PixelTransfer::toRgba(*bitmapData_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmapData_->width(), bitmapData_->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (generateMipmaps_) {
    glGenerateMipmap(GL_TEXTURE_2D);
    // A mipmap filter needs the whole chain of levels; without it the texture would be incomplete,
    // hence the plain linear filter in the other branch.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
}

}  // namespace runtime::gl::textures
