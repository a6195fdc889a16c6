#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace runtime::gl::view {

// A linked GLSL ES program with its uniform locations looked up once.
class ShaderProgram {
 public:
  // Throws GlError with the compiler's log when a stage does not compile or link.
  ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void use() const { glUseProgram(program_); }
  // -1 when the program has no such uniform (then setting it is a no-op in GL).
  GLint uniform(const std::string& name);
  // Whether it was linked in the context of now (not in one made anew since).
  bool current() const;

 private:
  GLuint program_ = 0;
  // The context generation it was linked in.
  std::uint64_t generation_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace runtime::gl::view
