#pragma once

#include <string>

namespace vesk::display::tutorial {

// The colour-turn tutorial of the texture screen's colour disc (key "custom_pattern_rotate"). Its script is not part of the app
// yet: appending it to the stage shows nothing.
class PatternTutorial2 {
 public:
  static constexpr const char* KEY = "custom_pattern_rotate";

  const std::string& key() const { return _key; }
  void appendToStage() {}

 private:
  std::string _key = KEY;
};

}  // namespace vesk::display::tutorial
