/*
 * Holds one thick black segment at a time, from the last point to the new one, and reports its
 * bounds for clipping.
 */
#include "app/display/custom/normal/paint/Eraser.h"

#include <algorithm>
#include <cmath>

namespace vesk::display::custom::normal::paint {

void Eraser::style() {
  graphics().clear();
  graphics().lineStyle(_SIZE, 0x000000, 1, false, runtime::display::LineScaleMode::Normal,
                       runtime::display::CapsStyle::Round);
}

void Eraser::downTo(double x, double y) {
  style();
  graphics().moveTo(x, y);
  // Both ends start on the pressed point, so bounds asked for before a move cover just that point.
  _fromX = _x = x;
  _fromY = _y = y;
}

void Eraser::drawTo(double x, double y) {
  style();
  graphics().moveTo(_x, _y);
  graphics().lineTo(x, y);
  _fromX = _x;
  _fromY = _y;
  _x = x;
  _y = y;
}

void Eraser::clear() { graphics().clear(); }

runtime::geom::Rectangle Eraser::segmentBounds() const {
  // Half the width plus one unit of margin, 16 in all: a segment from (0, 0) to (100, 0) gives
  // (-16, -16, 132, 32).
  const double h = _SIZE / 2 + 1;
  const double l = std::min(_fromX, _x) - h, t = std::min(_fromY, _y) - h;
  return {l, t, std::abs(_x - _fromX) + 2 * h, std::abs(_y - _fromY) + 2 * h};
}

}  // namespace vesk::display::custom::normal::paint
