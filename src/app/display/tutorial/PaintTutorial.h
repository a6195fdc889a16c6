#pragma once

#include <string>

namespace vesk::display::tutorial {

// The paint screen's overlay tutorial (key "custom_paint"). Its script is not part of the app
// yet: appending it to the stage shows nothing.
class PaintTutorial {
 public:
  static constexpr const char* KEY = "custom_paint";

  const std::string& key() const { return _key; }
  void appendToStage() {}

 private:
  std::string _key = KEY;
};

}  // namespace vesk::display::tutorial
