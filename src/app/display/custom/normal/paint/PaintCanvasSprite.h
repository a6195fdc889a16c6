#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::normal::paint {

class Brush;
class Eraser;
class Stamp;

// The paint screen's layer canvas: the committed print of the edit part under the paint
// layer, masked to the print area, drawn on with the brush, the stamp brush and the eraser
// by presses anywhere on the stage. Built afresh each time it is put on the stage.
class PaintCanvasSprite : public core::display::DisposableSprite {
 public:
  static std::shared_ptr<PaintCanvasSprite> getInstance();
  static void resetInstance();

  PaintCanvasSprite();
  ~PaintCanvasSprite() override;

  const std::shared_ptr<Brush>& brush() const { return _brush; }
  const std::shared_ptr<Eraser>& eraser() const { return _eraser; }
  const std::shared_ptr<Stamp>& stamp() const { return _stamp; }
  const std::shared_ptr<runtime::display::DisplayObject>& printMask() const { return _mask; }
  bool isDown() const { return _down; }

  // The press, move and release handling, in the canvas's own coordinates (content units).
  void press(double x, double y);
  void move(double x, double y);
  void release();

 protected:
  // The paint screen and the stamp screen differ only in the mode they read and in what
  // blocks a press.
  virtual std::string currentMode() const;
  virtual bool pressBlocked() const;
  virtual bool moveBlocked() const;
  virtual bool usesBrush() const { return true; }

 private:
  void onAdded();
  void onRemoved();
  void onStage(runtime::events::Event& e, int phase);
  void dropTool();

  std::shared_ptr<runtime::bitmap::BitmapData> _layer;
  std::shared_ptr<Brush> _brush;
  std::shared_ptr<Eraser> _eraser;
  std::shared_ptr<Stamp> _stamp;
  std::shared_ptr<runtime::display::DisplayObject> _mask;
  std::shared_ptr<runtime::display::DisplayObject> _tool;
  std::string _toolMode;
  bool _down = false;
  bool _shown = false;
  runtime::events::Listener _addedListener, _removedListener, _downListener, _moveListener, _upListener;
  std::weak_ptr<runtime::events::EventDispatcher> _listenedStage;
};

}  // namespace vesk::display::custom::normal::paint
