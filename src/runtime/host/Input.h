#pragma once

#include <string>

namespace runtime::host {

// One pointer sample from the host, in device pixels. Mouse input is finger 0.
struct PointerInput {
  enum class Phase { Began, Moved, Ended };
  int id = 0;
  Phase phase = Phase::Began;
  double x = 0;
  double y = 0;
  bool touch = false;
};

// One key from the host. `back` marks the hardware back key (Escape on a desktop).
struct KeyInput {
  unsigned keyCode = 0;   // the platform-neutral code the runtime's key events carry
  bool down = true;
  bool back = false;
  std::string name;       // "back", "Return", "BackSpace", a letter ...
};

// A script's answer for the next camera-roll browse: a file (absolute path), a cancel or a failure.
struct PickInput {
  enum class Kind { File, Cancel, Error };
  Kind kind = Kind::Cancel;
  std::string path;
};

}  // namespace runtime::host
