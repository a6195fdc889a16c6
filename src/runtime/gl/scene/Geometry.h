#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace runtime::gl::scene {

// Triangles of one mesh: positions, normals and texture coordinates per vertex, and indices.
// The GPU buffers are made on the first render, again after the data changes and again after
// the context was made anew.
class Geometry {
 public:
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
  };

  Geometry() = default;
  // Throws when an index points past the vertices or the index count is not a multiple of 3.
  Geometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
  ~Geometry();
  Geometry(const Geometry&) = delete;
  Geometry& operator=(const Geometry&) = delete;

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  void setData(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
  // Normals from the triangles (area weighted).
  void computeNormals();
  // Grows with every change of the vertices or indices.
  std::uint64_t version() const { return version_; }
  // Centre of the bounding box of the vertices (for sorting transparent meshes).
  glm::vec3 center() const { return center_; }

  // Binds the vertex array for drawing. The context must be current.
  void bind();
  void release();

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  glm::vec3 center_{0.0f};
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLuint ibo_ = 0;
  // The context generation the buffers were made in (an older one's names are gone).
  std::uint64_t generation_ = 0;
  bool dirty_ = true;
  std::uint64_t version_ = 0;
};

}  // namespace runtime::gl::scene
