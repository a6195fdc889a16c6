/*
 * Builds simple geometry and a light for the GL tests and loads their input files. Nothing is kept
 * between calls: each call makes a new object, so a test can change what it gets without affecting
 * another.
 */
#include "GlTestScene.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace vesk::testing {

using runtime::gl::scene::Geometry;

std::shared_ptr<Geometry> GlTestScene::quad(float w, float h, float z) {
  // The normal points towards -z, where the camera stands.
  const glm::vec3 n(0, 0, -1);
  std::vector<Geometry::Vertex> v = {
      {{-w / 2, h / 2, z}, n, {0, 0}}, {{w / 2, h / 2, z}, n, {1, 0}},
      {{w / 2, -h / 2, z}, n, {1, 1}}, {{-w / 2, -h / 2, z}, n, {0, 1}}};
  // The corners run clockwise from the top left as the camera sees them, and the two triangles
  // share the diagonal from 0 to 2.
  return std::make_shared<Geometry>(std::move(v), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

std::shared_ptr<Geometry> GlTestScene::sphere(float radius, int rings, int segments) {
  std::vector<Geometry::Vertex> v;
  std::vector<std::uint32_t> idx;
  for (int r = 0; r <= rings; ++r) {
    const double phi = M_PI * r / rings;
    // Runs to segments inclusive: the first and last columns share positions, but u is 0 on one
    // and 1 on the other, so a texture closes at the seam.
    for (int s = 0; s <= segments; ++s) {
      const double theta = 2 * M_PI * s / segments;
      const glm::vec3 n(static_cast<float>(std::sin(phi) * std::cos(theta)), static_cast<float>(std::cos(phi)),
                        static_cast<float>(std::sin(phi) * std::sin(theta)));
      v.push_back({n * radius, n, {static_cast<float>(s) / segments, static_cast<float>(r) / rings}});
    }
  }
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      // A row holds segments + 1 vertices. With 48 segments, ring 1 at segment 0 has a = 49 and b
      // = 98, the vertex one row further down.
      const auto a = static_cast<std::uint32_t>(r * (segments + 1) + s);
      const auto b = a + static_cast<std::uint32_t>(segments + 1);
      idx.insert(idx.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  return std::make_shared<Geometry>(std::move(v), std::move(idx));
}

std::shared_ptr<runtime::gl::scene::PointLight> GlTestScene::flatLight() {
  auto light = std::make_shared<runtime::gl::scene::PointLight>("flat");
  light->ambient = 1.0;
  light->diffuse = 0.0;
  light->specular = 0.0;
  return light;
}

std::vector<std::uint8_t> GlTestScene::readFile(const char* relativeToSource) {
  const std::string path = std::string(VESK_SOURCE_DIR) + "/" + relativeToSource;
  std::ifstream in(path, std::ios::binary);
  // Throws with the full path, so a missing file is not mistaken for an empty one.
  if (!in) throw std::runtime_error("missing test input " + path);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vesk::testing
