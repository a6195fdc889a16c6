#pragma once

#include "runtime/display/Shape.h"

namespace vesk::display {

// The start-up download bar: a grey track and the red bar over it, redrawn on each change.
class HyperExtreamProgressBar : public runtime::display::Shape {
 public:
  HyperExtreamProgressBar() { redraw(); }

  double progress() const { return _progress; }
  void setProgress(double value) {
    _progress = value;
    redraw();
  }
  double trackWidth() const;
  double trackHeight() const;

  void setProperty(std::string_view name, double value) override;
  double getProperty(std::string_view name) const override;

 private:
  void redraw();
  double _progress = 0;
};

}  // namespace vesk::display
