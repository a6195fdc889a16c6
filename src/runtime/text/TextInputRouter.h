#pragma once

#include <functional>
#include <memory>
#include <string>

namespace runtime::display {
class DisplayObject;
class Stage;
}  // namespace runtime::display

namespace runtime::text {

class TextField;

// Joins the host's text input to the focused input field. The app wires it once:
// - setSoftKeyboardHandler(): how to show or hide the soft keyboard (the host's input method);
// - text(): committed text from the host (Application::text) goes to the focused input field.
// Editing keys (BackSpace, Delete, Return, arrows) reach the field as key events through
// Stage::key, which sends them to the focused object.
class TextInputRouter {
 public:
  using SoftKeyboardHandler = std::function<void(bool visible)>;

  static void setSoftKeyboardHandler(SoftKeyboardHandler handler);
  // Asks for the soft keyboard (or hides it); remembered when no handler is set.
  static void requestSoftKeyboard(bool visible);
  static bool softKeyboardRequested();

  // True when a field took the text.
  static bool text(const std::string& utf8);

  // The input field that takes typed text now, or null.
  static std::shared_ptr<TextField> focusedField();

  // Called by FocusManager when a stage's focus moves.
  static void focusChanged(display::Stage& stage, const std::shared_ptr<display::DisplayObject>& object);
  // Forgets everything (tests).
  static void reset();
};

}  // namespace runtime::text
