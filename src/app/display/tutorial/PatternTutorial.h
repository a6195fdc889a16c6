#pragma once

#include <string>

namespace vesk::display::tutorial {

// The texture screen's overlay tutorial (key "custom_pattern"). Its script is not part of the app
// yet: appending it to the stage shows nothing.
class PatternTutorial {
 public:
  static constexpr const char* KEY = "custom_pattern";

  const std::string& key() const { return _key; }
  void appendToStage() {}

 private:
  std::string _key = KEY;
};

}  // namespace vesk::display::tutorial
