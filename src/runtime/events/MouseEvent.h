#pragma once

#include "runtime/events/Event.h"

namespace runtime::display {
class DisplayObject;
}

namespace runtime::events {

// Mouse events of the primary pointer (the mouse, or the first finger down). They bubble.
class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";

  MouseEvent(std::string type, double stageX, double stageY, bool buttonDown, bool bubbles = true)
      : Event(std::move(type), bubbles, false), stageX_(stageX), stageY_(stageY), buttonDown_(buttonDown) {}

  // Stage coordinates (the stage's own units).
  double stageX() const { return stageX_; }
  double stageY() const { return stageY_; }
  // Coordinates in the current target's space (or the target's when no listener runs).
  double localX() const;
  double localY() const;
  bool buttonDown() const { return buttonDown_; }
  // For over and out: the object the pointer came from or goes to.
  display::DisplayObject* relatedObject() const { return related_; }
  void setRelatedObject(display::DisplayObject* o) { related_ = o; }

 private:
  double stageX_;
  double stageY_;
  bool buttonDown_;
  display::DisplayObject* related_ = nullptr;
};

}  // namespace runtime::events
