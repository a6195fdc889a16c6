#pragma once

#include <array>
#include <memory>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/gl/textures/TextureBase.h"

namespace runtime::gl::textures {

// A cube texture from six square bitmaps of one size, in the order +x, -x, +y, -y, +z, -z.
class CubeTexture : public TextureBase {
 public:
  using Faces = std::array<std::shared_ptr<bitmap::BitmapData>, 6>;
  explicit CubeTexture(Faces faces, std::string name = {});
  // One bitmap for all six faces.
  explicit CubeTexture(const std::shared_ptr<bitmap::BitmapData>& face, std::string name = {});

  const Faces& faces() const { return faces_; }
  void setFaces(Faces faces);

 protected:
  GLenum target() const override { return GL_TEXTURE_CUBE_MAP; }
  void upload() override;

 private:
  Faces faces_;
};

}  // namespace runtime::gl::textures
