/*
 * Draws the preview segment of a pen stroke, redrawn from scratch whenever an end moves. The start
 * has to be set as well as the end, and clear forgets both, so the next stroke cannot join onto
 * the last.
 */
#include "app/display/custom/sunglass/paint/Line.h"

#include "app/Vesk.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/sunglass/SunglassPaintModel.h"

namespace vesk::display::custom::sunglass::paint {

// "light" and any unknown name both give 12.
double Line::widthOf(const std::string& pen) {
  if (pen == "regular") return 30;
  if (pen == "bold") return 50;
  return 12;
}

void Line::setP0(double x, double y) {
  _p0 = runtime::geom::Point(x, y);
  redraw();
}

void Line::setP1(double x, double y) {
  _p1 = runtime::geom::Point(x, y);
  redraw();
}

void Line::clear() {
  _p0.reset();
  _p1.reset();
  graphics().clear();
}

void Line::redraw() {
  auto& g = graphics();
  g.clear();
  if (!_p0 || !_p1) return;
  // The width is looked up on each redraw, not kept, so the segment follows the model's current
  // pen.
  g.lineStyle(widthOf(Vesk::model().custom()->sunglassPaint()->pen), 0x000000, 1, false,
              runtime::display::LineScaleMode::Normal, runtime::display::CapsStyle::Round);
  g.moveTo(_p0->x, _p0->y);
  g.lineTo(_p1->x, _p1->y);
}

}  // namespace vesk::display::custom::sunglass::paint
