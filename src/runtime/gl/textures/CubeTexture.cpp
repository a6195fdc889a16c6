/*
 * Checks six faces together, then uploads each in turn when the base class asks. Changes are
 * noticed only through the dirty flag, as sourceChanged() is not overridden, so drawing into a
 * face needs invalidate() to reach the GPU.
 */
#include "runtime/gl/textures/CubeTexture.h"

#include <stdexcept>

#include "runtime/gl/textures/PixelTransfer.h"

namespace runtime::gl::textures {

CubeTexture::CubeTexture(Faces faces, std::string name) : TextureBase(std::move(name)) {
  setFaces(std::move(faces));
}

CubeTexture::CubeTexture(const std::shared_ptr<bitmap::BitmapData>& face, std::string name)
    : CubeTexture(Faces{face, face, face, face, face, face}, std::move(name)) {}

void CubeTexture::setFaces(Faces faces) {
  for (const auto& f : faces) {
    if (!f) throw std::invalid_argument("CubeTexture::setFaces: a face is null");
    // Face 0 passes its own null check in the first round, before any other face is compared with
    // its width.
    if (f->width() != f->height() || f->width() != faces[0]->width()) {
      throw std::invalid_argument("CubeTexture::setFaces: faces must be square and of one size");
    }
  }
  faces_ = std::move(faces);
  invalidate();
}

void CubeTexture::upload() {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  for (int i = 0; i < 6; ++i) {
    const auto& face = *faces_[static_cast<std::size_t>(i)];
    const auto rgba = PixelTransfer::toRgba(face);
    // The six face targets are consecutive enum values in the order of Faces, so i = 3 addresses
    // -y.
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_RGBA8, face.width(), face.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba.data());
  }
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
}

}  // namespace runtime::gl::textures
