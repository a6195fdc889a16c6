#pragma once

#include <string>

namespace vesk::display::tutorial {

// The collaboration pattern screen's overlay tutorial (key "custom_collaboration"). Its script is not part of the app
// yet: appending it to the stage shows nothing.
class CollaborationTutorial {
 public:
  static constexpr const char* KEY = "custom_collaboration";

  const std::string& key() const { return _key; }
  void appendToStage() {}

 private:
  std::string _key = KEY;
};

}  // namespace vesk::display::tutorial
