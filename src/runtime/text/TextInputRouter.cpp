/*
 * Routes committed text to the focused input field and hides the soft keyboard when that field
 * loses focus. The static methods share one process-wide state: focusChanged records the field and
 * its stage, and text looks the field up again through focusedField before it inserts anything.
 */
#include "runtime/text/TextInputRouter.h"

#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace runtime::text {

namespace {

struct State {
  TextInputRouter::SoftKeyboardHandler handler;
  bool requested = false;
  std::weak_ptr<TextField> field;
  // Only compared with other stage addresses, never dereferenced here.
  display::Stage* stage = nullptr;  // the stage whose focus the field holds
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void TextInputRouter::setSoftKeyboardHandler(SoftKeyboardHandler handler) { state().handler = std::move(handler); }

void TextInputRouter::requestSoftKeyboard(bool visible) {
  State& s = state();
  s.requested = visible;
  if (s.handler) s.handler(visible);
}

bool TextInputRouter::softKeyboardRequested() { return state().requested; }

std::shared_ptr<TextField> TextInputRouter::focusedField() {
  State& s = state();
  auto f = s.field.lock();
  // The recorded field may have changed type, left its stage or lost focus since focusChanged ran,
  // so each condition is tested again.
  if (!f || f->type() != TextField::Type::Input || !f->stage() || f->stage()->focus() != f) return nullptr;
  return f;
}

bool TextInputRouter::text(const std::string& utf8) {
  auto f = focusedField();
  if (!f) return false;
  f->replaceSelectedText(utf8, true);
  return true;
}

void TextInputRouter::focusChanged(display::Stage& stage, const std::shared_ptr<display::DisplayObject>& object) {
  State& s = state();
  auto field = std::dynamic_pointer_cast<TextField>(object);
  if (field && field->type() == TextField::Type::Input) {
    s.field = field;
    s.stage = &stage;
  } else if (s.stage == &stage || s.field.expired()) {
    // This stage's field lost the focus: the keyboard has nothing to type into.
    const bool had = !s.field.expired();
    // Cleared before the keyboard is hidden, so a handler that calls focusedField gets null.
    s.field.reset();
    s.stage = nullptr;
    if (had && s.requested) requestSoftKeyboard(false);
  }
}

void TextInputRouter::reset() { state() = State(); }

}  // namespace runtime::text
