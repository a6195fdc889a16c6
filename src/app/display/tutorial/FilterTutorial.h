#pragma once

#include <string>

namespace vesk::display::tutorial {

// The effect menu's overlay tutorial (key "menu_filter"). Its script is not part of the app
// yet: appending it to the stage shows nothing.
class FilterTutorial {
 public:
  static constexpr const char* KEY = "menu_filter";

  const std::string& key() const { return _key; }
  void appendToStage() {}

 private:
  std::string _key = KEY;
};

}  // namespace vesk::display::tutorial
