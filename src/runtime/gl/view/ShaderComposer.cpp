/*
 * Turns a material into a short key and that key into GLSL ES 3.00 text, without making a GL call.
 * key() writes a letter per active part; fragmentSource() walks the letters, gathers declarations
 * and statements in two strings and joins them at the end. The uniforms of a part carry the index
 * of its letter in the key, so code that sets them must count the same way.
 */
#include "runtime/gl/view/ShaderComposer.h"

#include <stdexcept>

#include "runtime/gl/materials/EnvMapMethod.h"

namespace runtime::gl::view {

using materials::ShadingMethod;

// A textured material with a rim light and a masked env map gives "TRM"; take away the env map's
// cube and it gives "TR".
std::string ShaderComposer::key(const materials::Material& material) {
  std::string k = material.texture() ? "T" : "-";
  for (const auto& m : material.methods()) {
    switch (m->kind()) {
      case ShadingMethod::Kind::ColorTransform: k += 'C'; break;
      case ShadingMethod::Kind::RimLight: k += 'R'; break;
      case ShadingMethod::Kind::EnvMap: {
        const auto& env = static_cast<const materials::EnvMapMethod&>(*m);
        if (!env.envMap()) continue;  // nothing to reflect
        k += env.mask() ? 'M' : 'E';
        break;
      }
      // Adds no letter: the diffuse colour is a uniform that each material program declares, so it
      // needs no code of its own.
      case ShadingMethod::Kind::Diffuse: break;
    }
  }
  return k;
}

std::string ShaderComposer::vertexSource() {
  return R"(#version 300 es
in vec3 a_position;
in vec3 a_normal;
in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
  vec4 w = u_model * vec4(a_position, 1.0);
  v_world = w.xyz;
  v_normal = u_normalMatrix * a_normal;
  v_uv = a_uv;
  gl_Position = u_viewProj * w;
}
)";
}

std::string ShaderComposer::fragmentSource(const std::string& key) {
  if (key.empty()) throw std::invalid_argument("ShaderComposer::fragmentSource: key is empty");
  std::string decl = R"(#version 300 es
precision highp float;
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
out vec4 fragColor;
uniform vec4 u_diffuse;
uniform vec3 u_eye;
uniform vec3 u_lightPos;
uniform vec3 u_lightColor;
uniform vec4 u_lightTerms;
)";
  std::string body = R"(void main() {
  vec3 N = normalize(v_normal);
  vec3 V = normalize(u_eye - v_world);
  // Surfaces are drawn from both sides: light the side that faces the eye.
  if (dot(N, V) < 0.0) N = -N;
  vec4 base = vec4(u_diffuse.rgb, u_diffuse.a);
)";
  if (key[0] == 'T') {
    decl += "uniform sampler2D u_texture;\n";
    // The texel is taken as premultiplied: rgb 0.25 at alpha 0.5 is divided back to 0.5 before
    // lighting. Alpha 0 skips the division.
    body += "  vec4 t = texture(u_texture, v_uv);\n"
            "  if (t.a > 0.0) t.rgb /= t.a;\n"
            "  base *= t;\n";
  }
  body += R"(  vec3 L = normalize(u_lightPos - v_world);
  float nl = max(dot(N, L), 0.0);
  vec3 H = normalize(L + V);
  float sp = nl > 0.0 ? pow(max(dot(N, H), 0.0), u_lightTerms.w) : 0.0;
  vec3 c = base.rgb * u_lightColor * (u_lightTerms.x + u_lightTerms.y * nl) + u_lightColor * u_lightTerms.z * sp;
  float a = base.a;
)";
  // Starts at 1 because letter 0 is the texture flag. Each part works on what the one before left
  // in c: "-CR" scales the colour before the rim is added, "-RC" scales the rim too.
  for (std::size_t i = 1; i < key.size(); ++i) {
    const std::string n = std::to_string(i);
    switch (key[i]) {
      case 'C':
        decl += "uniform vec4 u_ctMul" + n + ";\nuniform vec4 u_ctOff" + n + ";\n";
        body += "  c = c * u_ctMul" + n + ".rgb + u_ctOff" + n + ".rgb;\n"
                "  a = a * u_ctMul" + n + ".a + u_ctOff" + n + ".a;\n";
        break;
      case 'R':
        decl += "uniform vec3 u_rimColor" + n + ";\nuniform vec2 u_rim" + n + ";\n";
        body += "  c += u_rimColor" + n + " * (u_rim" + n + ".x * pow(1.0 - clamp(dot(N, V), 0.0, 1.0), u_rim" + n +
                ".y));\n";
        break;
      case 'E':
      case 'M': {
        decl += "uniform samplerCube u_env" + n + ";\nuniform float u_envAlpha" + n + ";\n";
        std::string k = "u_envAlpha" + n;
        if (key[i] == 'M') {
          decl += "uniform sampler2D u_mask" + n + ";\n";
          k += " * texture(u_mask" + n + ", v_uv).r";
        }
        // The braces give e a scope of its own, so a key may hold several env maps.
        body += "  {\n    vec4 e = texture(u_env" + n + ", reflect(-V, N));\n"
                "    c = mix(c, e.rgb, clamp(" + k + ", 0.0, 1.0));\n  }\n";
        break;
      }
      default:
        throw std::invalid_argument("ShaderComposer::fragmentSource: unknown part in key " + key);
    }
  }
  // The output is premultiplied again; clamping first keeps rgb from exceeding alpha.
  body += R"(  c = clamp(c, 0.0, 1.0);
  a = clamp(a, 0.0, 1.0);
  fragColor = vec4(c * a, a);
}
)";
  return decl + body;
}

// The cube's positions double as lookup directions, and xyww makes the depth w / w = 1, the far
// plane.
std::string ShaderComposer::skyVertexSource() {
  return R"(#version 300 es
in vec3 a_position;
uniform mat4 u_viewProj;
out vec3 v_dir;
void main() {
  v_dir = a_position;
  vec4 p = u_viewProj * vec4(a_position, 1.0);
  gl_Position = p.xyww;
}
)";
}

std::string ShaderComposer::skyFragmentSource() {
  return R"(#version 300 es
precision highp float;
in vec3 v_dir;
uniform samplerCube u_cube;
out vec4 fragColor;
void main() {
  fragColor = texture(u_cube, v_dir);
}
)";
}

}  // namespace runtime::gl::view
