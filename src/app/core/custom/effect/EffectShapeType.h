#pragma once

namespace vesk::core::custom::effect {

// The blendings an effect shape can be set up for.
struct EffectShapeType {
  static constexpr const char* DEFAULT = "default";
  static constexpr const char* SCREEN = "screen";
  static constexpr const char* MULTIPLY = "multiply";
};

}  // namespace vesk::core::custom::effect
