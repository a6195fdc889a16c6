#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace vesk::tools::models {

// Triangles in glTF space (right-handed, y up, the front of the frame facing +z).
class MeshBuilder {
 public:
  using UvFn = std::function<glm::vec2(const glm::vec3&)>;

  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;

  std::uint32_t vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv);
  // Quad a b c d counter-clockwise seen from the side the normal points to.
  void quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const glm::vec2& ua,
            const glm::vec2& ub, const glm::vec2& uc, const glm::vec2& ud);
  void quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const UvFn& uv) {
    quad(a, b, c, d, uv(a), uv(b), uv(c), uv(d));
  }
  // A box between two points along its length axis, with a width (across, in the xz plane
  // perpendicular to the axis when possible) and a height (along y).
  void bar(const glm::vec3& from, const glm::vec3& to, float width, float height, const UvFn& uv);
  // A ring between an inner and an outer closed outline (in the xy plane), from z0 to z1.
  void ring(const std::vector<glm::vec2>& inner, const std::vector<glm::vec2>& outer, float z0, float z1, const UvFn& uv);
  // A flat filled outline at depth z facing +z (and -z: two faces).
  void disc(const std::vector<glm::vec2>& outline, float z, const UvFn& uv);
};

// Points of a superellipse |x/a|^n + |y/b|^n = 1 around a centre, counter-clockwise.
std::vector<glm::vec2> superellipse(glm::vec2 centre, float a, float b, float n, int count);

}  // namespace vesk::tools::models
