/*
 * Carries the colour, strength and power of a rim light as plain values; setters store them
 * without announcing a change.
 */
#pragma once

#include <cstdint>

#include "runtime/gl/materials/ShadingMethod.h"

namespace runtime::gl::materials {

// Adds colour where the surface turns away from the eye: colour x strength x (1 - N.V)^power.
class RimLightMethod : public ShadingMethod {
 public:
  // With the default strength and power, a surface where N.V is 0.5 gains colour x 0.4 x 0.25, a
  // tenth of the colour.
  explicit RimLightMethod(std::uint32_t color = 0xFFFFFF, double strength = 0.4, double power = 2.0,
                          std::string name = {})
      : ShadingMethod(std::move(name)), color_(color & 0xFFFFFF), strength_(strength), power_(power) {}
  Kind kind() const override { return Kind::RimLight; }

  std::uint32_t color() const { return color_; }
  // Keeps the low 24 bits, so 0xFF336699 is stored as 0x336699.
  void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
  double strength() const { return strength_; }
  void setStrength(double v) { strength_ = v; }
  double power() const { return power_; }
  void setPower(double v) { power_ = v; }

 private:
  std::uint32_t color_;
  double strength_;
  double power_;
};

}  // namespace runtime::gl::materials
