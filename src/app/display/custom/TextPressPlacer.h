#pragma once

#include <functional>
#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace runtime::display {
class DisplayObject;
}

namespace vesk::display::custom {

// The tap-to-place rule of a text object: while listening (once its input box has lost the
// focus), a press on the stage inside the print's band, with the text empty, moves the object
// there and opens the keyboard. Presses on the colour button or under the 3D preview are left
// alone.
class TextPressPlacer {
 public:
  // The text's top stands this many print pixels above the press.
  static constexpr double TOP_OFFSET = 35;

  TextPressPlacer(runtime::display::DisplayObject& object, std::function<bool()> isEmpty, std::function<void()> focus);
  ~TextPressPlacer();
  TextPressPlacer(const TextPressPlacer&) = delete;
  TextPressPlacer& operator=(const TextPressPlacer&) = delete;

  void start();
  void stop();
  bool listening() const { return _listening; }
  // A press in stage coordinates.
  void press(double stageX, double stageY, const runtime::display::DisplayObject* target);

 private:
  runtime::display::DisplayObject& _object;
  std::function<bool()> _isEmpty;
  std::function<void()> _focus;
  runtime::events::Listener _listener;
  std::weak_ptr<runtime::events::EventDispatcher> _stage;
  bool _listening = false;
};

}  // namespace vesk::display::custom
