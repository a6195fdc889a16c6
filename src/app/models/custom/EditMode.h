#pragma once

namespace vesk::models::custom {

// What is being decorated; compared as plain strings everywhere.
struct EditMode {
  static constexpr const char* TEMPLE = "temple";
  static constexpr const char* SUNGLASS = "sunglass";
};

}  // namespace vesk::models::custom
