/*
 * Draws one scene through one camera into the framebuffer that is bound, without clearing it.
 * draw() first walks the tree with collect(), which splits meshes into opaque and blended lists
 * and picks the light and sky box. It then draws sky, opaque meshes and blended meshes in that
 * order, so that meshes cover the sky and blended ones mix with what is behind them. Linked
 * programs are cached per material key, and textures and geometry upload themselves when prepare()
 * and bind() are reached.
 */
#include "runtime/gl/view/Renderer.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "runtime/gl/materials/ColorTransformMethod.h"
#include "runtime/gl/materials/EnvMapMethod.h"
#include "runtime/gl/materials/RimLightMethod.h"
#include "runtime/gl/scene/Mesh.h"
#include "runtime/gl/scene/PointLight.h"
#include "runtime/gl/scene/SkyBox.h"
#include "runtime/gl/view/ShaderComposer.h"

namespace runtime::gl::view {

namespace {

using materials::ShadingMethod;

// Splits 0xRRGGBB into floats from 0 to 1; 0xFF8000 becomes about (1, 0.502, 0), and bits above
// the lowest 24 are ignored.
glm::vec3 rgb(std::uint32_t c) {
  return glm::vec3(((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f);
}

struct DrawItem {
  scene::Mesh* mesh;
  glm::mat4 world;
  // View-space z of the geometry's centre; larger means farther away.
  float depth;
};

struct Collected {
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> blended;
  const scene::PointLight* light = nullptr;
  glm::vec3 lightPos{0.0f};
  const scene::SkyBox* sky = nullptr;
};

// Visits a node before its children, so the first light or sky box in that order wins. A hidden
// node ends the walk for its whole subtree.
void collect(const scene::Object3D& node, const glm::mat4& parentWorld, const glm::mat4& view, Collected& out) {
  if (!node.visible()) return;
  const glm::mat4 world = parentWorld * node.transform();
  if (const auto* mesh = dynamic_cast<const scene::Mesh*>(&node)) {
    if (mesh->material() && !mesh->geometry()->indices().empty()) {
      const glm::vec4 c = view * world * glm::vec4(mesh->geometry()->center(), 1.0f);
      DrawItem item{const_cast<scene::Mesh*>(mesh), world, c.z};
      (mesh->material()->requiresBlending() ? out.blended : out.opaque).push_back(item);
    }
  } else if (const auto* light = dynamic_cast<const scene::PointLight*>(&node)) {
    if (out.light == nullptr) {
      out.light = light;
      out.lightPos = glm::vec3(world[3]);
    }
  } else if (const auto* sky = dynamic_cast<const scene::SkyBox*>(&node)) {
    if (out.sky == nullptr) out.sky = sky;
  }
  for (const auto& child : node.children()) collect(*child, world, view, out);
}

}  // namespace

Renderer& Renderer::shared() {
  static Renderer renderer;
  return renderer;
}

// Materials with equal keys share a program, so draw() sets the uniforms anew for each mesh.
ShaderProgram& Renderer::programFor(const std::string& key) {
  auto it = programs_.find(key);
  if (it == programs_.end()) {
    it = programs_.emplace(key, std::make_unique<ShaderProgram>(ShaderComposer::vertexSource(),
                                                                 ShaderComposer::fragmentSource(key))).first;
  }
  return *it->second;
}

void Renderer::draw(const scene::Scene3D& scene, const scene::Camera& camera, int width, int height, double zoom) {
  const glm::mat4 view = camera.viewMatrix();
  // Zoom scales x and y in clip space about the centre of the picture and leaves z and w alone, so
  // depth testing is unaffected.
  const glm::mat4 proj = glm::scale(glm::mat4(1.0f), glm::vec3(static_cast<float>(zoom), static_cast<float>(zoom), 1.0f)) *
                         camera.projectionMatrix(static_cast<double>(width) / height);
  const glm::mat4 viewProj = proj * view;
  const glm::vec3 eye = glm::vec3(camera.sceneTransform()[3]);

  Collected items;
  collect(*scene.root(), glm::mat4(1.0f), view, items);

  // Programs linked in a context that was made anew since are gone: link them again.
  if ((skyProgram_ && !skyProgram_->current()) || (!programs_.empty() && !programs_.begin()->second->current())) {
    // One stale entry empties the whole map, and programFor() links again on demand.
    programs_.clear();
    skyProgram_.reset();
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);

  if (items.sky != nullptr) {
    if (!skyProgram_) {
      skyProgram_ = std::make_unique<ShaderProgram>(ShaderComposer::skyVertexSource(), ShaderComposer::skyFragmentSource());
      std::vector<scene::Geometry::Vertex> corners;
      for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the sign of x, y and z: i = 5 gives (1, -1, 1).
        corners.push_back({glm::vec3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f),
                           glm::vec3(0.0f), glm::vec2(0.0f)});
      }
      // Two triangles per side, 36 indices in all; winding does not matter because culling is off.
      std::vector<std::uint32_t> idx = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                        2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
      skyCube_ = std::make_unique<scene::Geometry>(std::move(corners), std::move(idx));
    }
    // Without depth writes the small cube cannot hide meshes drawn later, however far away they
    // are.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    skyProgram_->use();
    // Dropping the translation keeps the cube centred on the camera, so the sky turns with the
    // view but never comes closer.
    glm::mat4 rotationOnly = glm::mat4(glm::mat3(view));
    const glm::mat4 skyViewProj = proj * rotationOnly;
    glUniformMatrix4fv(skyProgram_->uniform("u_viewProj"), 1, GL_FALSE, glm::value_ptr(skyViewProj));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, const_cast<scene::SkyBox*>(items.sky)->cubeTexture()->prepare());
    glUniform1i(skyProgram_->uniform("u_cube"), 0);
    skyCube_->bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(skyCube_->indices().size()), GL_UNSIGNED_INT, nullptr);
  }

  // Lit from the camera when the scene has no light.
  const glm::vec3 lightPos = items.light != nullptr ? items.lightPos : eye;
  const glm::vec3 lightColor = rgb(items.light != nullptr ? items.light->color : 0xFFFFFF);
  // The fallback terms equal the defaults of PointLight, and a light's gloss is raised to at least
  // 1.
  const glm::vec4 lightTerms = items.light != nullptr
                                   ? glm::vec4(items.light->ambient, items.light->diffuse, items.light->specular,
                                               std::max(1.0, items.light->gloss))
                                   : glm::vec4(0.45f, 0.65f, 0.25f, 40.0f);

  // Farthest first, so each blends over what lies behind it: depths 2, 9, 5 are drawn as 9, 5, 2.
  // Equal depths keep their tree order.
  std::stable_sort(items.blended.begin(), items.blended.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });

  const auto drawList = [&](std::vector<DrawItem>& list) {
    for (auto& item : list) {
      auto& material = *item.mesh->material();
      ShaderProgram& program = programFor(ShaderComposer::key(material));
      program.use();
      glUniformMatrix4fv(program.uniform("u_model"), 1, GL_FALSE, glm::value_ptr(item.world));
      glUniformMatrix4fv(program.uniform("u_viewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
      // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1,
      // 1) multiplies them by (0.5, 1, 1).
      const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.world)));
      glUniformMatrix3fv(program.uniform("u_normalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
      glUniform3fv(program.uniform("u_eye"), 1, glm::value_ptr(eye));
      glUniform3fv(program.uniform("u_lightPos"), 1, glm::value_ptr(lightPos));
      glUniform3fv(program.uniform("u_lightColor"), 1, glm::value_ptr(lightColor));
      glUniform4fv(program.uniform("u_lightTerms"), 1, glm::value_ptr(lightTerms));
      const auto& diffuse = *material.diffuseMethod();
      const glm::vec3 d = rgb(diffuse.diffuseColor());
      glUniform4f(program.uniform("u_diffuse"), d.r, d.g, d.b,
                  static_cast<float>(material.alpha() * diffuse.diffuseAlpha()));
      int unit = 0;
      if (material.texture()) {
        // The unit is made active before prepare(), which may bind the texture to upload it and
        // would otherwise disturb another unit.
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, material.texture()->prepare());
        glUniform1i(program.uniform("u_texture"), unit);
        ++unit;
      }
      // Numbers the uniform names and must agree with the generated shader. Rim light, diffuse and
      // environment map in a row take 1, none and 2, because the diffuse case gives its number
      // back.
      std::size_t slot = 0;
      for (const auto& m : material.methods()) {
        if (m->kind() == ShadingMethod::Kind::EnvMap &&
            !static_cast<const materials::EnvMapMethod&>(*m).envMap()) {
          continue;  // left out of the key as well
        }
        const std::string n = std::to_string(++slot);
        switch (m->kind()) {
          case ShadingMethod::Kind::ColorTransform: {
            const auto& ct = static_cast<const materials::ColorTransformMethod&>(*m);
            glUniform4f(program.uniform("u_ctMul" + n), static_cast<float>(ct.redMultiplier),
                        static_cast<float>(ct.greenMultiplier), static_cast<float>(ct.blueMultiplier),
                        static_cast<float>(ct.alphaMultiplier));
            // Offsets are in steps of 1/255, so 51 is passed as 0.2.
            glUniform4f(program.uniform("u_ctOff" + n), static_cast<float>(ct.redOffset / 255.0),
                        static_cast<float>(ct.greenOffset / 255.0), static_cast<float>(ct.blueOffset / 255.0),
                        static_cast<float>(ct.alphaOffset / 255.0));
            break;
          }
          case ShadingMethod::Kind::RimLight: {
            const auto& rim = static_cast<const materials::RimLightMethod&>(*m);
            glUniform3fv(program.uniform("u_rimColor" + n), 1, glm::value_ptr(rgb(rim.color())));
            glUniform2f(program.uniform("u_rim" + n), static_cast<float>(rim.strength()),
                        static_cast<float>(std::max(0.01, rim.power())));
            break;
          }
          case ShadingMethod::Kind::EnvMap: {
            const auto& env = static_cast<const materials::EnvMapMethod&>(*m);
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_CUBE_MAP, env.envMap()->prepare());
            glUniform1i(program.uniform("u_env" + n), unit);
            ++unit;
            glUniform1f(program.uniform("u_envAlpha" + n), static_cast<float>(env.alpha()));
            if (env.mask()) {
              glActiveTexture(GL_TEXTURE0 + unit);
              glBindTexture(GL_TEXTURE_2D, env.mask()->prepare());
              glUniform1i(program.uniform("u_mask" + n), unit);
              ++unit;
            }
            break;
          }
          case ShadingMethod::Kind::Diffuse:
            --slot;
            break;
        }
      }
      item.mesh->geometry()->bind();
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->geometry()->indices().size()), GL_UNSIGNED_INT,
                     nullptr);
    }
  };

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  drawList(items.opaque);
  if (!items.blended.empty()) {
    glEnable(GL_BLEND);
    // Source colour is expected premultiplied, so it is added at full weight; the same factors for
    // alpha keep the result premultiplied for the read-back.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended meshes are still tested against opaque depth but do not hide one another.
    glDepthMask(GL_FALSE);
    drawList(items.blended);
    // A depth clear obeys this mask too, so leaving it off would keep old depth in the next frame.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  // Later index buffer bindings would otherwise be recorded in the last mesh's vertex array.
  glBindVertexArray(0);
}

}  // namespace runtime::gl::view
