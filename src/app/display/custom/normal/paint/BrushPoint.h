#pragma once

namespace vesk::display::custom::normal::paint {

// One bristle of the brush: where it is, where it was, and how it draws this line.
class BrushPoint {
 public:
  double x = 0;
  double y = 0;
  double angle = 0;  // degrees
  double radius = 0;
  double delta = 0;
  double prevX = 0;
  double prevY = 0;
  double size = 5;
  double alpha = 1;
};

}  // namespace vesk::display::custom::normal::paint
