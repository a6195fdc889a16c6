#pragma once

namespace vesk::impl {

// A drawing tool: brushes, erasers and stamp brushes.
class IDraw {
 public:
  virtual ~IDraw() = default;
  virtual void downTo(double x, double y) = 0;
  virtual void drawTo(double x, double y) = 0;
  virtual void clear() = 0;
};

}  // namespace vesk::impl
