/*
 * A material without a texture kind of its own, whose colour is held by the diffuse method, so
 * replacing that method also changes what color() returns.
 */
#pragma once

#include "runtime/gl/materials/Material.h"

namespace runtime::gl::materials {

// A flat-colour material.
class ColorMaterial : public Material {
 public:
  explicit ColorMaterial(std::uint32_t color = 0xCCCCCC, double alpha = 1.0, std::string name = {})
      : Material(color, alpha, std::move(name)) {}
  bool isTextureMaterial() const override { return false; }
  std::uint32_t color() const { return diffuseMethod()->diffuseColor(); }
  void setColor(std::uint32_t rgb) { diffuseMethod()->setDiffuseColor(rgb); }
};

}  // namespace runtime::gl::materials
