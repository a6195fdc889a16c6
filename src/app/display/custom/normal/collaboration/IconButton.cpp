/*
 * Draws a thumbnail centred on the origin, with a circle over it while ringed, and redraws it
 * whole when the flag changes.
 */
#include "app/display/custom/normal/collaboration/IconButton.h"

#include "app/Vesk.h"

namespace vesk::display::custom::normal::collaboration {

IconButton::IconButton(std::shared_ptr<runtime::bitmap::BitmapData> thumbnail) : _thumbnail(std::move(thumbnail)) { draw(); }

void IconButton::setRinged(bool value) {
  if (value == _ringed) return;
  _ringed = value;
  draw();
}

void IconButton::draw() {
  auto& g = graphics();
  g.clear();
  if (!_thumbnail) return;
  const double w = _thumbnail->width(), h = _thumbnail->height();
  g.beginBitmapFill(_thumbnail, runtime::geom::Matrix(1, 0, 0, 1, -w / 2, -h / 2), false, true);
  g.drawRect(-w / 2, -h / 2, w, h);
  g.endFill();
  if (_ringed) {
    g.lineStyle(8, Vesk::BASE_COLOR);
    // A 100 wide thumbnail gives radius 50, so the stroke covers 46 to 54 from the centre.
    g.drawCircle(0, 0, w / 2);
  }
}

}  // namespace vesk::display::custom::normal::collaboration
