#pragma once

#include <memory>
#include <vector>

#include "runtime/gl/library/Asset.h"
#include "runtime/gl/materials/DiffuseMethod.h"
#include "runtime/gl/materials/ShadingMethod.h"
#include "runtime/gl/textures/BitmapTexture.h"

namespace runtime::gl::materials {

// Surface of a mesh: a diffuse method (colour), an optional diffuse texture, an alpha, and the
// further shading methods in the order they were added.
class Material : public library::Asset {
 public:
  library::AssetType assetType() const override { return library::AssetType::Material; }
  // Whether it was made as a texture material (the loader and binders tell the kinds apart).
  virtual bool isTextureMaterial() const = 0;

  double alpha() const { return alpha_; }
  void setAlpha(double alpha);

  const std::shared_ptr<DiffuseMethod>& diffuseMethod() const { return diffuseMethod_; }
  void setDiffuseMethod(std::shared_ptr<DiffuseMethod> method);
  const std::shared_ptr<textures::BitmapTexture>& texture() const { return texture_; }
  // Null removes the texture.
  void setTexture(std::shared_ptr<textures::BitmapTexture> texture) { texture_ = std::move(texture); }

  // Adding a method already present does nothing; diffuse methods go through setDiffuseMethod.
  void addMethod(const std::shared_ptr<ShadingMethod>& method);
  void removeMethod(const std::shared_ptr<ShadingMethod>& method);
  bool hasMethod(const std::shared_ptr<ShadingMethod>& method) const;
  void clearMethods() { methods_.clear(); }
  const std::vector<std::shared_ptr<ShadingMethod>>& methods() const { return methods_; }

  // Needs blending: alpha below 1, a transparent texture, or a colour transform on alpha.
  bool requiresBlending() const;

 protected:
  Material(std::uint32_t color, double alpha, std::string name);

 private:
  double alpha_;
  std::shared_ptr<DiffuseMethod> diffuseMethod_;
  std::shared_ptr<textures::BitmapTexture> texture_;
  std::vector<std::shared_ptr<ShadingMethod>> methods_;
};

}  // namespace runtime::gl::materials
