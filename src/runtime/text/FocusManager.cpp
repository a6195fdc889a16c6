/*
 * Changes the stage's focus first, then the text input routing, and sends the events last, so
 * listeners already see the new state.
 */
#include "runtime/text/FocusManager.h"

#include "runtime/text/FocusEvent.h"
#include "runtime/text/TextInputRouter.h"

namespace runtime::text {

void FocusManager::setFocus(display::Stage& stage, const std::shared_ptr<display::DisplayObject>& object) {
  std::shared_ptr<display::DisplayObject> old = stage.focus();
  if (old == object) return;
  stage.setFocus(object);
  TextInputRouter::focusChanged(stage, object);
  if (old) {
    FocusEvent out(FocusEvent::FOCUS_OUT, object.get());
    old->dispatchEvent(out);
  }
  // A focusOut listener may have moved the focus again; then this object gets no focusIn.
  if (object && stage.focus() == object) {
    FocusEvent in(FocusEvent::FOCUS_IN, old.get());
    object->dispatchEvent(in);
  }
}

}  // namespace runtime::text
