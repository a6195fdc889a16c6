/*
 * Keeps a triangle mesh in memory and mirrors it into OpenGL buffers on demand. Changes to the
 * data only set dirty_ and take a new version stamp; the upload waits for the next bind(). Buffer
 * names count only within the context generation that made them, which both bind() and release()
 * check.
 */
#include "runtime/gl/scene/Geometry.h"

#include <cstddef>
#include <stdexcept>

#include "runtime/core/Stamp.h"
#include "runtime/gl/context/GlContext.h"

namespace runtime::gl::scene {

Geometry::Geometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
  setData(std::move(vertices), std::move(indices));
}

Geometry::~Geometry() { release(); }

void Geometry::setData(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
  // Both checks run before any member changes, so a throw leaves the old mesh whole. With 4
  // vertices, index 3 passes and 4 throws.
  if (indices.size() % 3 != 0) throw std::invalid_argument("Geometry::setData: index count is not a multiple of 3");
  for (auto i : indices) {
    if (i >= vertices.size()) throw std::invalid_argument("Geometry::setData: an index points past the vertices");
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  if (!vertices_.empty()) {
    glm::vec3 lo = vertices_[0].position;
    glm::vec3 hi = lo;
    for (const auto& v : vertices_) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    // The middle of the bounding box, not the average of the vertices: x values 0, 0 and 10 give
    // 5.
    center_ = (lo + hi) * 0.5f;
  }
  dirty_ = true;
  version_ = core::Stamp::next();
}

void Geometry::computeNormals() {
  for (auto& v : vertices_) v.normal = glm::vec3(0.0f);
  for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
    auto& a = vertices_[indices_[i]];
    auto& b = vertices_[indices_[i + 1]];
    auto& c = vertices_[indices_[i + 2]];
    // The cross product is left unnormalized: its length is twice the triangle's area, so larger
    // triangles weigh more in a shared vertex's normal. Swapping two indices of a triangle flips
    // its direction.
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    a.normal += n;
    b.normal += n;
    c.normal += n;
  }
  for (auto& v : vertices_) {
    const float len = glm::length(v.normal);
    // Vertices that no triangle uses, or whose sum cancels out, get a fixed normal instead of a
    // division by zero.
    v.normal = len > 0.0f ? v.normal / len : glm::vec3(0.0f, 0.0f, -1.0f);
  }
  dirty_ = true;
  version_ = core::Stamp::next();
}

void Geometry::bind() {
  const std::uint64_t generation = context::GlContext::currentGeneration();
  // Names from an earlier generation are forgotten without deletion, since the same numbers may
  // belong to other objects now.
  if (vao_ != 0 && generation_ != generation) vao_ = vbo_ = ibo_ = 0;
  if (vao_ == 0) {
    generation_ = generation;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // New buffers are empty, so the data must be uploaded even if it has not changed.
    dirty_ = true;
  }
  glBindVertexArray(vao_);
  if (dirty_) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound first; later binds then restore
    // the index buffer by themselves.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    dirty_ = false;
  }
}

void Geometry::release() {
  if (vao_ != 0 && generation_ == context::GlContext::currentGeneration()) {
    context::ContextScope scope;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
  }
  vao_ = vbo_ = ibo_ = 0;
  // The mesh data stays in memory, so a later bind() can build the buffers again.
  dirty_ = true;
}

}  // namespace runtime::gl::scene
