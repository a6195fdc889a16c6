#pragma once

#include <cstdint>

#include "runtime/gl/materials/ShadingMethod.h"

namespace runtime::gl::materials {

// The base colour of a material: multiplies the texture, or is the colour without one.
class DiffuseMethod : public ShadingMethod {
 public:
  explicit DiffuseMethod(std::uint32_t diffuseColor = 0xFFFFFF, std::string name = {})
      : ShadingMethod(std::move(name)), diffuseColor_(diffuseColor & 0xFFFFFF) {}
  Kind kind() const override { return Kind::Diffuse; }

  std::uint32_t diffuseColor() const { return diffuseColor_; }
  void setDiffuseColor(std::uint32_t rgb) { diffuseColor_ = rgb & 0xFFFFFF; }
  double diffuseAlpha() const { return diffuseAlpha_; }
  void setDiffuseAlpha(double alpha) { diffuseAlpha_ = alpha; }

 private:
  std::uint32_t diffuseColor_;
  double diffuseAlpha_ = 1.0;
};

}  // namespace runtime::gl::materials
