#pragma once

namespace vesk::models::custom {

// The frame part being decorated; compared as plain strings everywhere.
struct EditPart {
  static constexpr const char* OUTER_BOTH = "outer_both";
  static constexpr const char* OUTER_LEFT = "outer_left";
  static constexpr const char* OUTER_RIGHT = "outer_right";
  static constexpr const char* INNER_BOTH = "inner_both";
  static constexpr const char* INNER_RIGHT = "inner_right";
  static constexpr const char* INNER_LEFT = "inner_left";
  static constexpr const char* NONE = "none";
  static constexpr const char* SUNGLASS_FRONT = "sunglass_front";
};

}  // namespace vesk::models::custom
