#pragma once

#include <memory>

#include "runtime/gl/scene/Object3D.h"
#include "runtime/gl/textures/CubeTexture.h"

namespace runtime::gl::scene {

// The cube texture drawn behind everything else of the scene, seen from the camera.
class SkyBox : public Object3D {
 public:
  explicit SkyBox(std::shared_ptr<textures::CubeTexture> cubeTexture, std::string name = {});
  const std::shared_ptr<textures::CubeTexture>& cubeTexture() const { return cubeTexture_; }

 private:
  std::shared_ptr<textures::CubeTexture> cubeTexture_;
};

}  // namespace runtime::gl::scene
