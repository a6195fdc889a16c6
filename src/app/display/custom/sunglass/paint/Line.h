#pragma once

#include <optional>

#include "runtime/display/Shape.h"
#include "runtime/geom/Point.h"

namespace vesk::display::custom::sunglass::paint {

// The rubber band of the lens pen: one straight black segment with round ends from _p0 to
// _p1, as wide as the current pen. Nothing shows until both ends are set.
class Line : public runtime::display::Shape {
 public:
  // Widths in design units of "light", "regular" and "bold".
  static double widthOf(const std::string& pen);

  void setP0(double x, double y);
  void setP1(double x, double y);
  bool hasP0() const { return _p0.has_value(); }
  void clear();

 private:
  void redraw();

  std::optional<runtime::geom::Point> _p0;
  std::optional<runtime::geom::Point> _p1;
};

}  // namespace vesk::display::custom::sunglass::paint
