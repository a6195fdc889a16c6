#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::sunglass {

// The lens tool menu's read-only view: the pale committed lens print with the committed
// collaboration set's copyright image, masked to the lenses. Redrawn each time it is shown.
class SunglassCanvasSprite : public core::display::DisposableSprite {
 public:
  static std::shared_ptr<SunglassCanvasSprite> getInstance();

  SunglassCanvasSprite();
  ~SunglassCanvasSprite() override;

  const std::shared_ptr<runtime::display::DisplayObject>& printMask() const { return _mask; }

 private:
  void onAdded();
  void onRemoved();

  std::shared_ptr<runtime::display::DisplayObject> _mask;
  bool _shown = false;
  runtime::events::Listener _addedListener, _removedListener;
};

}  // namespace vesk::display::custom::sunglass
