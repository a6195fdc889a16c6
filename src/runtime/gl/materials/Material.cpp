/*
 * Holds the state of a surface and decides whether drawing it needs blending. The diffuse method
 * lives apart from the ordered list of further methods and is never null, which lets
 * requiresBlending() use it unchecked.
 */
#include "runtime/gl/materials/Material.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/gl/materials/ColorTransformMethod.h"

namespace runtime::gl::materials {

Material::Material(std::uint32_t color, double alpha, std::string name)
    : library::Asset(std::move(name)), alpha_(alpha), diffuseMethod_(std::make_shared<DiffuseMethod>(color)) {}

void Material::setAlpha(double alpha) { alpha_ = std::clamp(alpha, 0.0, 1.0); }

void Material::setDiffuseMethod(std::shared_ptr<DiffuseMethod> method) {
  if (!method) throw std::invalid_argument("Material::setDiffuseMethod: method is null");
  diffuseMethod_ = std::move(method);
}

void Material::addMethod(const std::shared_ptr<ShadingMethod>& method) {
  if (!method) throw std::invalid_argument("Material::addMethod: method is null");
  if (method->kind() == ShadingMethod::Kind::Diffuse) {
    throw std::invalid_argument("Material::addMethod: a diffuse method is set with setDiffuseMethod");
  }
  // Identity is by pointer, so two separate methods of the same kind can both be in the list.
  if (!hasMethod(method)) methods_.push_back(method);
}

void Material::removeMethod(const std::shared_ptr<ShadingMethod>& method) {
  methods_.erase(std::remove(methods_.begin(), methods_.end(), method), methods_.end());
}

bool Material::hasMethod(const std::shared_ptr<ShadingMethod>& method) const {
  return std::find(methods_.begin(), methods_.end(), method) != methods_.end();
}

bool Material::requiresBlending() const {
  // The material's alpha and the diffuse method's alpha are separate values, and either one below
  // 1 is enough.
  if (alpha_ < 1.0 || diffuseMethod_->diffuseAlpha() < 1.0) return true;
  if (texture_ && texture_->transparent()) return true;
  for (const auto& m : methods_) {
    if (m->kind() == ShadingMethod::Kind::ColorTransform) {
      // The cast relies on kind(): only a ColorTransformMethod may report ColorTransform. An
      // alphaMultiplier of 0.5 or an alphaOffset of -20 gives true.
      const auto& ct = static_cast<const ColorTransformMethod&>(*m);
      if (ct.alphaMultiplier < 1.0 || ct.alphaOffset < 0.0) return true;
    }
  }
  return false;
}

}  // namespace runtime::gl::materials
