#pragma once

#include "runtime/events/Event.h"

namespace runtime::display {
class DisplayObject;
}

namespace runtime::text {

// Sent when an object gains or loses the stage focus; both bubble. relatedObject is the
// object on the other side of the change (null when there is none).
class FocusEvent : public events::Event {
 public:
  static constexpr const char* FOCUS_IN = "focusIn";
  static constexpr const char* FOCUS_OUT = "focusOut";

  FocusEvent(std::string type, display::DisplayObject* related)
      : events::Event(std::move(type), true, false), related_(related) {}
  display::DisplayObject* relatedObject() const { return related_; }

 private:
  display::DisplayObject* related_;
};

}  // namespace runtime::text
