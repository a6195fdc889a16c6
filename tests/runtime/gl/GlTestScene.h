#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/gl/scene/Geometry.h"
#include "runtime/gl/scene/PointLight.h"

namespace vesk::testing {

// Shapes and lights shared by the GL tests, in engine space (camera at -z looking +z).
class GlTestScene {
 public:
  // A w x h rectangle at depth z facing the camera; uv (0, 0) at its top left.
  static std::shared_ptr<runtime::gl::scene::Geometry> quad(float w, float h, float z = 0.0f);
  static std::shared_ptr<runtime::gl::scene::Geometry> sphere(float radius, int rings = 32, int segments = 48);
  // A light that shows material colours as they are (ambient 1, nothing else).
  static std::shared_ptr<runtime::gl::scene::PointLight> flatLight();
  static std::vector<std::uint8_t> readFile(const char* relativeToSource);
};

}  // namespace vesk::testing
