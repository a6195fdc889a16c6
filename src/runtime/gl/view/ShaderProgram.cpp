/*
 * Compiles two GLSL stages, links them and hands out uniform locations from a cache. The
 * constructor needs a current context and remembers its generation, which the destructor checks
 * before it deletes the program.
 */
#include "runtime/gl/view/ShaderProgram.h"

#include <vector>

#include "runtime/gl/context/GlContext.h"
#include "runtime/gl/context/GlError.h"

namespace runtime::gl::view {

namespace {

GLuint compile(GLenum stage, const std::string& source) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so log.data() is a terminated string even when the driver gives no
    // log.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(shader);
    throw context::GlError(std::string("ShaderProgram: shader does not compile: ") + log.data());
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource)
    : generation_(context::GlContext::currentGeneration()) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // vs is a bare GL name that no destructor frees, so it is deleted by hand before the error
    // goes on.
    glDeleteShader(vs);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  // Bindings take effect at the next link, so they must come before glLinkProgram. Names a shader
  // lacks, such as a_normal in the sky shader, do no harm.
  glBindAttribLocation(program_, 0, "a_position");
  glBindAttribLocation(program_, 1, "a_normal");
  glBindAttribLocation(program_, 2, "a_uv");
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here and go with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
    glGetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteProgram(program_);
    throw context::GlError(std::string("ShaderProgram: program does not link: ") + log.data());
  }
}

ShaderProgram::~ShaderProgram() {
  // In a newer context the same number may name another program, so an outdated one is left alone.
  if (program_ != 0 && current()) {
    context::ContextScope scope;
    glDeleteProgram(program_);
  }
}

bool ShaderProgram::current() const { return generation_ == context::GlContext::currentGeneration(); }

GLint ShaderProgram::uniform(const std::string& name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const GLint location = glGetUniformLocation(program_, name.c_str());
  // A location of -1 is cached too, so a missing name is asked for once.
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace runtime::gl::view
