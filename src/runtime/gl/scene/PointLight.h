#pragma once

#include <cstdint>

#include "runtime/gl/scene/Object3D.h"

namespace runtime::gl::scene {

// A point light at its scene position. The first visible one in the scene lights every
// material; a scene without one is lit from the camera.
class PointLight : public Object3D {
 public:
  explicit PointLight(std::string name = {}) : Object3D(std::move(name)) {}

  std::uint32_t color = 0xFFFFFF;
  double ambient = 0.45;
  double diffuse = 0.65;
  double specular = 0.25;
  double gloss = 40.0;
};

}  // namespace runtime::gl::scene
