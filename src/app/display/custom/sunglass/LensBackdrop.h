#pragma once

#include <memory>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"

namespace vesk::display::custom::sunglass {

// What every lens canvas shows beneath its own work: the committed lens print at
// outputToContentScale under a white veil of alpha 0.5, and the lens mask that limits it to
// the two lenses.
class LensBackdrop {
 public:
  LensBackdrop() = delete;

  // The committed print, then the veil, over the displayed print rectangle.
  static void draw(runtime::display::Graphics& g);
  // A print-sized bitmap drawn over the same rectangle (a tool layer, a copyright image).
  static void drawLayer(runtime::display::Graphics& g, const std::shared_ptr<runtime::bitmap::BitmapData>& layer);
  // The lens mask, scaled to the display, added to the canvas's parent and set as its mask.
  static std::shared_ptr<runtime::display::DisplayObject> attachMask(runtime::display::Sprite& canvas);
  static void detachMask(runtime::display::Sprite& canvas, std::shared_ptr<runtime::display::DisplayObject>& mask);
};

}  // namespace vesk::display::custom::sunglass
