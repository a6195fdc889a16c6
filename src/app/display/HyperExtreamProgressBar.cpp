/*
 * Draws a bar whose filled part is a fraction of the track, and offers that fraction under the
 * name "progress", so code that sets properties by name can drive it.
 */
#include "app/display/HyperExtreamProgressBar.h"

#include <cmath>

#include "app/Vesk.h"

namespace vesk::display {

double HyperExtreamProgressBar::trackWidth() const { return std::ceil(858 * Vesk::contentScale()); }
double HyperExtreamProgressBar::trackHeight() const { return std::ceil(5 * Vesk::contentScale()); }

void HyperExtreamProgressBar::redraw() {
  auto& g = graphics();
  g.clear();
  g.beginFill(0xCBCBCB);
  g.drawRect(0, 0, trackWidth(), trackHeight());
  g.endFill();
  g.beginFill(Vesk::BASE_COLOR);
  // At content scale 1, a progress of 0.5 fills 429 of the 858 units.
  g.drawRect(0, 0, trackWidth() * _progress, trackHeight());
  g.endFill();
}

void HyperExtreamProgressBar::setProperty(std::string_view name, double value) {
  if (name == "progress")
    setProgress(value);
  else
    Shape::setProperty(name, value);
}

double HyperExtreamProgressBar::getProperty(std::string_view name) const {
  return name == "progress" ? _progress : Shape::getProperty(name);
}

}  // namespace vesk::display
