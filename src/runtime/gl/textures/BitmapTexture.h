#pragma once

#include <cstdint>
#include <memory>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/gl/textures/TextureBase.h"

namespace runtime::gl::textures {

// A 2D texture over a BitmapData. Handing it another bitmap uploads that one on the next
// render; the bitmap is shared, so its owner may keep drawing into it: a change of the
// bitmap's version (or invalidate()) uploads it again on the next render.
class BitmapTexture : public TextureBase {
 public:
  explicit BitmapTexture(std::shared_ptr<bitmap::BitmapData> bitmapData, bool generateMipmaps = false,
                         std::string name = {});

  const std::shared_ptr<bitmap::BitmapData>& bitmapData() const { return bitmapData_; }
  void setBitmapData(std::shared_ptr<bitmap::BitmapData> bitmapData);
  bool generateMipmaps() const { return generateMipmaps_; }
  // Whether blending is needed to draw it (a transparent bitmap).
  bool transparent() const { return bitmapData_ && bitmapData_->transparent(); }

 protected:
  GLenum target() const override { return GL_TEXTURE_2D; }
  void upload() override;
  bool sourceChanged() const override;

 private:
  std::shared_ptr<bitmap::BitmapData> bitmapData_;
  std::uint64_t uploadedVersion_ = 0;
  bool generateMipmaps_;
};

}  // namespace runtime::gl::textures
