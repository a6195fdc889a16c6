#pragma once

#include <string>

namespace vesk::display::tutorial {

// The text screen's overlay tutorial (key "custom_text"). Its script is not part of the app
// yet: appending it to the stage shows nothing. completed tells whether its flag file
// "tutorial_custom_text" is in application storage.
class TextTutorial {
 public:
  static constexpr const char* KEY = "custom_text";

  TextTutorial();

  const std::string& key() const { return _key; }
  bool completed() const { return _completed; }
  void appendToStage() {}

 private:
  std::string _key = KEY;
  bool _completed = false;
};

}  // namespace vesk::display::tutorial
