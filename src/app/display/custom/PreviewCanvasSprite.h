#pragma once

#include <memory>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom {

// The edit part's print as it stands: the committed print, the working print over it and the
// print-area margin over both, at content scale. Drawn while on the stage, dropped off it.
class PreviewCanvasSprite : public runtime::display::Sprite {
 public:
  static const std::shared_ptr<PreviewCanvasSprite>& getInstance();
  static void resetInstance();

  PreviewCanvasSprite();

  bool drawn() const { return numChildren() > 0; }

 private:
  void draw();
  void drop();

  runtime::events::Listener _addedListener, _removedListener;
};

}  // namespace vesk::display::custom
