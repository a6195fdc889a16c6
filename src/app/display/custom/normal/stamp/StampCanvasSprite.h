#pragma once

#include "app/display/custom/normal/paint/PaintCanvasSprite.h"

namespace vesk::display::custom::normal::stamp {

// The stamp screen's layer canvas: the paint canvas with only the stamp brush and the
// eraser, chosen by the stamp model's mode; presses wait while a tutorial or a sheet shows.
class StampCanvasSprite : public paint::PaintCanvasSprite {
 public:
  static std::shared_ptr<StampCanvasSprite> getInstance();
  static void resetInstance();

 protected:
  std::string currentMode() const override;
  bool pressBlocked() const override;
  bool moveBlocked() const override;
  bool usesBrush() const override { return false; }
};

}  // namespace vesk::display::custom::normal::stamp
