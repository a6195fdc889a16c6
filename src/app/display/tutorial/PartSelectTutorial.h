#pragma once

#include <string>

#include "app/core/display/tutorial/AbstractTutorial.h"

namespace vesk::display::tutorial {

// The side chooser's tutorial (key "part2", one flag for both rows): the both, left and right
// columns of the choice panel over the visible band of the tapped row.
class PartSelectTutorial : public core::display::tutorial::AbstractTutorial {
 public:
  static constexpr const char* KEY = "part2";

  // The part list's vertical scroll position (content units) and the row, "outer" or "inner".
  PartSelectTutorial(double scrollPosition, std::string part);
  void init() override;

  // The band of the row below the top of the list (device pixels): its top offset and height.
  double bandOffset() const { return _offset; }
  double bandHeight() const { return _height; }

 private:
  std::string _part;
  double _offset = 0;
  double _height = 0;
};

}  // namespace vesk::display::tutorial
