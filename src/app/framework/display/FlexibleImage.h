#pragma once

#include <array>
#include <memory>

#include "runtime/display/Image.h"

namespace vesk::framework::display {

// An image whose four corners can be moved freely.
class FlexibleImage : public runtime::display::Image {
 public:
  explicit FlexibleImage(std::shared_ptr<runtime::display::Texture> texture) : Image(std::move(texture)) {}

  // Top-left, top-right, bottom-left, bottom-right.
  void distort(const runtime::geom::Point& p1, const runtime::geom::Point& p2, const runtime::geom::Point& p3,
               const runtime::geom::Point& p4) {
    const std::array<runtime::geom::Point, 4> points{p1, p2, p3, p4};
    for (int i = 0; i < 4; ++i) setVertexPosition(i, points[i].x, points[i].y);
  }
  const std::array<runtime::geom::Point, 4>& vertexData() const { return vertices(); }
};

}  // namespace vesk::framework::display
