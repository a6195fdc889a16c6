#pragma once

#include <string>

#include "runtime/events/Event.h"

namespace runtime::events {

// Key codes the runtime's key events carry (the hardware back key included).
struct Keyboard {
  static constexpr unsigned BACK = 0x1000016;
  static constexpr unsigned MENU = 0x1000012;
  static constexpr unsigned SEARCH = 0x100001F;
  static constexpr unsigned BACKSPACE = 8;
  static constexpr unsigned TAB = 9;
  static constexpr unsigned ENTER = 13;
  static constexpr unsigned ESCAPE = 27;
  static constexpr unsigned SPACE = 32;
  static constexpr unsigned LEFT = 37;
  static constexpr unsigned UP = 38;
  static constexpr unsigned RIGHT = 39;
  static constexpr unsigned DOWN = 40;
};

// Key down and up, sent to the focused object (the stage without focus); they bubble and can
// be cancelled (preventDefault on the back key keeps it from leaving the app).
class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  KeyboardEvent(std::string type, unsigned keyCode, unsigned charCode = 0, std::string keyName = {})
      : Event(std::move(type), true, true), keyCode_(keyCode), charCode_(charCode), keyName_(std::move(keyName)) {}

  unsigned keyCode() const { return keyCode_; }
  unsigned charCode() const { return charCode_; }
  const std::string& keyName() const { return keyName_; }

 private:
  unsigned keyCode_;
  unsigned charCode_;
  std::string keyName_;
};

}  // namespace runtime::events
