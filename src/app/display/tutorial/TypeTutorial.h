#pragma once

#include <string>

namespace vesk::display::tutorial {

// The tool-type menu's overlay tutorial (key "menu_type"). Its script is not part of the app
// yet: appending it to the stage shows nothing.
class TypeTutorial {
 public:
  static constexpr const char* KEY = "menu_type";

  const std::string& key() const { return _key; }
  void appendToStage() {}

 private:
  std::string _key = KEY;
};

}  // namespace vesk::display::tutorial
