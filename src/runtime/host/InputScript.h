#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/host/Input.h"

namespace runtime::host {

// A script error names the line it was found on.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message)
      : std::runtime_error("script line " + std::to_string(line) + ": " + message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// A timeline of touches, keys, typed text and frame grabs for the headless host.
// The text format is documented in the README; every action lands on a frame number.
class InputScript {
 public:
  struct Action {
    enum class Kind { Pointer, Key, Text, Shot, Page, Pick };
    int frame = 0;
    int line = 0;  // the script line it came from
    Kind kind = Kind::Pointer;
    PointerInput pointer;
    KeyInput key;
    PickInput pick;
    std::string text;  // typed text, the shot's name, or a page message's JSON
  };

  // Files named by the script (pick FILE) are taken relative to folder (else the working folder).
  static InputScript parse(const std::string& source, const std::string& folder = "");  // throws ScriptError
  static InputScript load(const std::string& path);  // throws ScriptError or runtime_error

  const std::vector<Action>& actions() const { return actions_; }
  // The first frame after the last action.
  int length() const { return length_; }

 private:
  std::vector<Action> actions_;
  int length_ = 0;
};

}  // namespace runtime::host
