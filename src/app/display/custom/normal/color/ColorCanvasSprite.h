#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/models/AbstractModel.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::normal::color {

// The flat-colour canvas: the effect layer filled opaque with the flat-colour model's colour,
// under the print-area mask and the margin overlay. Nothing shows it yet.
class ColorCanvasSprite : public core::display::DisposableSprite {
 public:
  static std::shared_ptr<ColorCanvasSprite> getInstance();
  static void resetInstance();

  ColorCanvasSprite();
  ~ColorCanvasSprite() override;

  const std::shared_ptr<runtime::display::DisplayObject>& padding() const { return _padding; }
  const std::shared_ptr<runtime::display::DisplayObject>& printMask() const { return _mask; }

 private:
  void onAdded();
  void onRemoved();
  void fill();

  std::shared_ptr<runtime::display::DisplayObject> _padding;
  std::shared_ptr<runtime::display::DisplayObject> _mask;
  framework::models::Handler _fillHandler;
  runtime::events::Listener _addedListener, _removedListener;
  bool _shown = false;
};

}  // namespace vesk::display::custom::normal::color
