#pragma once

#include <string>

namespace vesk::display::tutorial {

// The photo screen's overlay tutorial (key "custom_photo"). Its script is not part of the app
// yet: appending it to the stage shows nothing.
class PhotoTutorial {
 public:
  static constexpr const char* KEY = "custom_photo";

  const std::string& key() const { return _key; }
  void appendToStage() {}

 private:
  std::string _key = KEY;
};

}  // namespace vesk::display::tutorial
