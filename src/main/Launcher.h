#pragma once

#include <string>
#include <vector>

namespace vesk::main {

// Picks the host (window or headless), builds the app and runs it.
class Launcher {
 public:
  static int run(const std::vector<std::string>& args);
  // True when a window can be shown (a display is set and GTK can open it).
  static bool displayAvailable();
};

}  // namespace vesk::main
