#pragma once

#include <string>

namespace vesk::display::tutorial {

// The part index's overlay tutorial (key "part"). Its script is not part of the app yet:
// appending it to the stage shows nothing.
class PartTutorial {
 public:
  static constexpr const char* KEY = "part";

  const std::string& key() const { return _key; }
  void appendToStage() {}

 private:
  std::string _key = KEY;
};

}  // namespace vesk::display::tutorial
