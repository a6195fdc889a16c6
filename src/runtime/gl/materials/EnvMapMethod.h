#pragma once

#include <memory>

#include "runtime/gl/materials/ShadingMethod.h"
#include "runtime/gl/textures/BitmapTexture.h"
#include "runtime/gl/textures/CubeTexture.h"

namespace runtime::gl::materials {

// Blends a reflection from a cube texture over the colour by alpha, scaled where a mask texture
// is set by the mask's red channel at the surface's texture coordinates.
class EnvMapMethod : public ShadingMethod {
 public:
  explicit EnvMapMethod(std::shared_ptr<textures::CubeTexture> envMap, double alpha = 1.0, std::string name = {})
      : ShadingMethod(std::move(name)), envMap_(std::move(envMap)), alpha_(alpha) {}
  Kind kind() const override { return Kind::EnvMap; }

  const std::shared_ptr<textures::CubeTexture>& envMap() const { return envMap_; }
  void setEnvMap(std::shared_ptr<textures::CubeTexture> envMap) { envMap_ = std::move(envMap); }
  double alpha() const { return alpha_; }
  void setAlpha(double alpha) { alpha_ = alpha; }
  const std::shared_ptr<textures::BitmapTexture>& mask() const { return mask_; }
  void setMask(std::shared_ptr<textures::BitmapTexture> mask) { mask_ = std::move(mask); }

 private:
  std::shared_ptr<textures::CubeTexture> envMap_;
  double alpha_;
  std::shared_ptr<textures::BitmapTexture> mask_;
};

}  // namespace runtime::gl::materials
