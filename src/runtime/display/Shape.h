/*
 * Gives one vector drawing a place in the display tree: bounds, hit tests, painting and the
 * content stamp are all answered by the `Graphics` held by value.
 */
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace runtime::display {

// Vector drawing without children; its input goes to its container.
class Shape : public DisplayObject {
 public:
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  // Stage::inputTargetAt climbs past objects that answer false, so a hit here goes on to an
  // ancestor.
  bool interactive() const override { return false; }
  geom::Rectangle localBoundsSelf() const override { return graphics_.bounds(); }
  bool hitTestSelf(const geom::Point& local) const override { return graphics_.hitTest(local); }
  void render(RenderContext& context) const override;
  std::uint64_t contentStamp() const override { return graphics_.contentStamp(); }
  geom::Rectangle paintBoundsIn(const geom::Matrix& m) const override { return graphics_.paintBoundsIn(m); }

 private:
  Graphics graphics_;
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace runtime::display
