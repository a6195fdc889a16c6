/*
 * Construction rejects a null cube texture, and no setter replaces it, so the renderer calls
 * prepare() on it unchecked.
 */
#include "runtime/gl/scene/SkyBox.h"

#include <stdexcept>

namespace runtime::gl::scene {

SkyBox::SkyBox(std::shared_ptr<textures::CubeTexture> cubeTexture, std::string name)
    : Object3D(std::move(name)), cubeTexture_(std::move(cubeTexture)) {
  if (!cubeTexture_) throw std::invalid_argument("SkyBox: cubeTexture is null");
}

}  // namespace runtime::gl::scene
