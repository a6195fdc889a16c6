/*
 * Maps the property names "x" and "y" onto a point, and passes other names to the base class.
 */
#pragma once

#include "runtime/core/PropertyTarget.h"
#include "runtime/geom/Point.h"

namespace runtime::tween {

// A plain point whose x and y can be tweened.
class PointTarget : public core::PropertyTarget {
 public:
  PointTarget() = default;
  // The point is copied, so tweening changes the member here and not the caller's point.
  explicit PointTarget(const geom::Point& p) : point(p) {}
  geom::Point point;

  void setProperty(std::string_view name, double value) override {
    if (name == "x") point.x = value;
    else if (name == "y") point.y = value;
    else PropertyTarget::setProperty(name, value);
  }
  double getProperty(std::string_view name) const override {
    if (name == "x") return point.x;
    if (name == "y") return point.y;
    return PropertyTarget::getProperty(name);
  }
};

}  // namespace runtime::tween
