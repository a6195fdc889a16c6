#pragma once

#include "runtime/gl/materials/ShadingMethod.h"

namespace runtime::gl::materials {

// Colour multipliers and offsets on the shaded colour; offsets are in 0-255 channel units.
class ColorTransformMethod : public ShadingMethod {
 public:
  explicit ColorTransformMethod(std::string name = {}) : ShadingMethod(std::move(name)) {}
  Kind kind() const override { return Kind::ColorTransform; }

  double redMultiplier = 1.0;
  double greenMultiplier = 1.0;
  double blueMultiplier = 1.0;
  double alphaMultiplier = 1.0;
  double redOffset = 0.0;
  double greenOffset = 0.0;
  double blueOffset = 0.0;
  double alphaOffset = 0.0;
};

}  // namespace runtime::gl::materials
