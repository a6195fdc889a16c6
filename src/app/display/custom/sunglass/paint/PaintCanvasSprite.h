#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::sunglass::paint {

class Line;

// The lens pen's canvas: the pale committed lens print under the live pen layer, masked to
// the lenses; each press and release anywhere on the stage draws one straight line into the
// layer. Built afresh each time it is put on the stage.
class PaintCanvasSprite : public core::display::DisposableSprite {
 public:
  static std::shared_ptr<PaintCanvasSprite> getInstance();

  PaintCanvasSprite();
  ~PaintCanvasSprite() override;

  const std::shared_ptr<Line>& line() const { return _line; }
  const std::shared_ptr<runtime::display::DisplayObject>& printMask() const { return _mask; }

  // Touch handling in the canvas's own coordinates (design units of the print).
  void press(double x, double y);
  void move(double x, double y);
  void release(double x, double y);

 private:
  void onAdded();
  void onRemoved();
  void onStage(runtime::events::Event& e, int phase);

  std::shared_ptr<Line> _line;
  std::shared_ptr<runtime::display::DisplayObject> _mask;
  std::weak_ptr<runtime::display::DisplayObject> _listenedStage;
  bool _pressed = false;
  bool _shown = false;
  runtime::events::Listener _addedListener, _removedListener, _downListener, _moveListener, _upListener;
};

}  // namespace vesk::display::custom::sunglass::paint
