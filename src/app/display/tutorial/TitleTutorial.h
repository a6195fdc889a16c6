#pragma once

#include <string>

namespace vesk::display::tutorial {

// The eyeglass title screen's overlay tutorial (key "title"). Its script is not part of the
// app yet: appending it to the stage shows nothing.
class TitleTutorial {
 public:
  static constexpr const char* KEY = "title";

  const std::string& key() const { return _key; }
  void appendToStage() {}

 private:
  std::string _key = KEY;
};

}  // namespace vesk::display::tutorial
