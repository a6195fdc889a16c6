/*
 * Turns outlines and boxes into triangle lists with normals and texture coordinates. Shapes append
 * to the same four arrays, so several can be gathered in one mesh, and vertex() keeps the three
 * per-vertex arrays equally long. Flat faces go through quad(), which derives the normal from the
 * corner order; curved walls and discs supply their own normals. superellipse() yields the closed
 * outlines that ring() and disc() expect.
 */
#include "MeshBuilder.h"

#include <cmath>

namespace vesk::tools::models {

std::uint32_t MeshBuilder::vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
  positions.push_back(p);
  // The normal may have any length except zero, which cannot be normalised.
  normals.push_back(glm::normalize(n));
  uvs.push_back(uv);
  return static_cast<std::uint32_t>(positions.size() - 1);
}

void MeshBuilder::quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec2& ua, const glm::vec2& ub, const glm::vec2& uc, const glm::vec2& ud) {
  glm::vec3 n = glm::cross(b - a, c - a);
  // If a, b and c lie on one line, the second triangle may still give a normal. When both
  // collapse, nothing is added. The four vertices are not shared with neighbouring faces, which
  // keeps edges sharp.
  if (glm::length(n) < 1e-9f) n = glm::cross(c - a, d - a);
  if (glm::length(n) < 1e-9f) return;
  const auto i0 = vertex(a, n, ua);
  const auto i1 = vertex(b, n, ub);
  const auto i2 = vertex(c, n, uc);
  const auto i3 = vertex(d, n, ud);
  indices.insert(indices.end(), {i0, i1, i2, i0, i2, i3});
}

void MeshBuilder::bar(const glm::vec3& from, const glm::vec3& to, float width, float height, const UvFn& uv) {
  const glm::vec3 axis = glm::normalize(to - from);
  glm::vec3 side = glm::cross(glm::vec3(0, 1, 0), axis);
  // For a vertical bar the cross product vanishes, so x serves as the side direction. The end
  // points must differ, and width and height must be above zero.
  if (glm::length(side) < 1e-4f) side = glm::vec3(1, 0, 0);
  side = glm::normalize(side) * (width / 2);
  const glm::vec3 up = glm::normalize(glm::cross(axis, side)) * (height / 2);
  glm::vec3 p[8];
  // The bits of i pick the corner: 4 the far end, 2 the top, 1 the +side. Corner 5 is thus to +
  // side - up.
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 base = (i & 4) ? to : from;
    p[i] = base + ((i & 1) ? side : -side) + ((i & 2) ? up : -up);
  }
  // Faces wound so that their normals point outwards.
  quad(p[0], p[2], p[3], p[1], uv);  // start cap
  quad(p[4], p[5], p[7], p[6], uv);  // end cap
  quad(p[0], p[1], p[5], p[4], uv);  // bottom
  quad(p[2], p[6], p[7], p[3], uv);  // top
  quad(p[0], p[4], p[6], p[2], uv);  // -side
  quad(p[1], p[3], p[7], p[5], uv);  // +side
  // Make sure each face points away from the bar's centre, whatever the winding gave.
  const glm::vec3 centre = (from + to) * 0.5f;
  for (std::size_t q = indices.size() - 36; q < indices.size(); q += 6) {
    const auto i0 = indices[q];
    const glm::vec3 faceCentre = (positions[indices[q]] + positions[indices[q + 1]] + positions[indices[q + 2]] +
                                  positions[indices[q + 5]]) * 0.25f;
    if (glm::dot(normals[i0], faceCentre - centre) < 0) {
      for (int k = 0; k < 6; ++k) normals[indices[q + static_cast<std::size_t>(k)]] *= -1.0f;
      std::swap(indices[q + 1], indices[q + 2]);
      std::swap(indices[q + 4], indices[q + 5]);
    }
  }
}

void MeshBuilder::ring(const std::vector<glm::vec2>& inner, const std::vector<glm::vec2>& outer, float z0, float z1,
                       const UvFn& uv) {
  // Both outlines need the same number of points, since point i of one is joined to point i of the
  // other.
  const std::size_t n = inner.size();
  glm::vec2 centre(0.0f);
  for (const auto& p : inner) centre += p;
  centre /= static_cast<float>(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const glm::vec3 i0(inner[i], z1), i1(inner[j], z1), o0(outer[i], z1), o1(outer[j], z1);
    const glm::vec3 bi0(inner[i], z0), bi1(inner[j], z0), bo0(outer[i], z0), bo1(outer[j], z0);
    quad(i0, o0, o1, i1, uv);      // front (+z)
    quad(bi0, bi1, bo1, bo0, uv);  // back (-z)
    // Outer wall, smooth normals.
    const glm::vec3 no0(outer[i] - centre, 0.0f), no1(outer[j] - centre, 0.0f);
    {
      // Neighbouring segments give their common outline point the same normal, running outwards
      // from the centre, so the wall shades as a curve. The inner wall below uses the negated
      // normals and faces the centre.
      const auto a = vertex(bo0, no0, uv(bo0));
      const auto b = vertex(bo1, no1, uv(bo1));
      const auto c = vertex(o1, no1, uv(o1));
      const auto d = vertex(o0, no0, uv(o0));
      indices.insert(indices.end(), {a, b, c, a, c, d});
    }
    {
      const auto a = vertex(bi0, -no0, uv(bi0));
      const auto b = vertex(i0, -no0, uv(i0));
      const auto c = vertex(i1, -no1, uv(i1));
      const auto d = vertex(bi1, -no1, uv(bi1));
      indices.insert(indices.end(), {a, b, c, a, c, d});
    }
  }
}

void MeshBuilder::disc(const std::vector<glm::vec2>& outline, float z, const UvFn& uv) {
  glm::vec2 centre(0.0f);
  for (const auto& p : outline) centre += p;
  centre /= static_cast<float>(outline.size());
  for (int side = 0; side < 2; ++side) {
    const glm::vec3 n(0, 0, side == 0 ? 1.0f : -1.0f);
    const glm::vec3 c(centre, z);
    const auto ci = vertex(c, n, uv(c));
    // Taken after the centre vertex is added, so it is the index of the first outline point. The
    // modulo closes the fan: with 56 points, the last triangle returns to point 0.
    const auto first = static_cast<std::uint32_t>(positions.size());
    for (const auto& p : outline) vertex(glm::vec3(p, z), n, uv(glm::vec3(p, z)));
    const auto count = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint32_t a = first + i;
      const std::uint32_t b = first + (i + 1) % count;
      // The back face reverses the order to match its opposite normal. Fanning from the centre
      // needs an outline whose points can all be seen from there.
      if (side == 0) indices.insert(indices.end(), {ci, a, b});
      else indices.insert(indices.end(), {ci, b, a});
    }
  }
}

std::vector<glm::vec2> superellipse(glm::vec2 centre, float a, float b, float n, int count) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < count; ++i) {
    const double t = 2.0 * M_PI * i / count;
    const double c = std::cos(t);
    const double s = std::sin(t);
    // The power acts on the absolute value, as a negative base would give NaN, and copysign
    // restores the quadrant. An n of 2 gives an ellipse and larger values a squarer shape: at 45
    // degrees, n = 4.5 gives 0.857 of the half width instead of 0.707. The first point is not
    // repeated at the end.
    const double x = a * std::copysign(std::pow(std::fabs(c), 2.0 / n), c);
    const double y = b * std::copysign(std::pow(std::fabs(s), 2.0 / n), s);
    out.emplace_back(centre.x + static_cast<float>(x), centre.y + static_cast<float>(y));
  }
  return out;
}

}  // namespace vesk::tools::models
