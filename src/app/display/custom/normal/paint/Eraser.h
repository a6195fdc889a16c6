#pragma once

#include "app/impl/IDraw.h"
#include "runtime/display/Shape.h"
#include "runtime/geom/Rectangle.h"

namespace vesk::display::custom::normal::paint {

// The eraser: only the latest segment, 30 content units wide with round ends; the canvas
// erases the paint layer with it after every move.
class Eraser : public runtime::display::Shape, public impl::IDraw {
 public:
  static constexpr double _SIZE = 30;

  void downTo(double x, double y) override;
  void drawTo(double x, double y) override;
  void clear() override;
  void destroy() { clear(); }

  // The latest segment's bounds in content units, the line width included.
  runtime::geom::Rectangle segmentBounds() const;

 private:
  void style();

  double _x = 0;
  double _y = 0;
  double _fromX = 0;
  double _fromY = 0;
};

}  // namespace vesk::display::custom::normal::paint
