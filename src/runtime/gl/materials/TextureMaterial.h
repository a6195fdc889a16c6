#pragma once

#include "runtime/gl/materials/Material.h"

namespace runtime::gl::materials {

// A material showing a texture (which may be removed and given again at run time).
class TextureMaterial : public Material {
 public:
  explicit TextureMaterial(std::shared_ptr<textures::BitmapTexture> texture, double alpha = 1.0,
                           std::string name = {})
      : Material(0xFFFFFF, alpha, std::move(name)) {
    setTexture(std::move(texture));
  }
  bool isTextureMaterial() const override { return true; }
};

}  // namespace runtime::gl::materials
