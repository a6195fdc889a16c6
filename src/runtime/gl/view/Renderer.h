#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "runtime/gl/scene/Camera.h"
#include "runtime/gl/scene/Geometry.h"
#include "runtime/gl/scene/Scene3D.h"
#include "runtime/gl/view/ShaderProgram.h"

namespace runtime::gl::view {

// Draws a scene through a camera into the bound framebuffer: sky box, opaque meshes, then
// blended meshes far to near. Keeps one program per material key. The context must be current.
// `zoom` scales the picture about its centre (1: the camera's own field).
class Renderer {
 public:
  static Renderer& shared();

  void draw(const scene::Scene3D& scene, const scene::Camera& camera, int width, int height, double zoom = 1.0);
  std::size_t programCount() const { return programs_.size(); }

 private:
  ShaderProgram& programFor(const std::string& key);

  std::map<std::string, std::unique_ptr<ShaderProgram>> programs_;
  std::unique_ptr<ShaderProgram> skyProgram_;
  std::unique_ptr<scene::Geometry> skyCube_;
};

}  // namespace runtime::gl::view
