#pragma once

#include <string>

#include "runtime/gl/materials/Material.h"

namespace runtime::gl::view {

// Writes the GLSL of a material from its active parts: texture or not, then each shading
// method in the material's order. Materials with the same parts share one program (same key).
class ShaderComposer {
 public:
  // "T" for a texture, then one letter per method: C colour transform, R rim light, E env map,
  // M env map with mask.
  static std::string key(const materials::Material& material);
  static std::string vertexSource();
  static std::string fragmentSource(const std::string& key);
  static std::string skyVertexSource();
  static std::string skyFragmentSource();
};

}  // namespace runtime::gl::view
