#pragma once

#include <array>
#include <cstdint>

#include "runtime/display/Quad.h"

namespace vesk::framework::display {

// A quad whose four corners can be moved freely. Colours are kept straight (unpremultiplied)
// by the display list, so the flag only records what was asked.
class FlexibleQuad : public runtime::display::Quad {
 public:
  FlexibleQuad(double width, double height, std::uint32_t color = 0xFFFFFF, bool premultipliedAlpha = true)
      : Quad(width, height, color), _premultipliedAlpha(premultipliedAlpha) {}

  // Top-left, top-right, bottom-left, bottom-right.
  void distort(const runtime::geom::Point& p1, const runtime::geom::Point& p2, const runtime::geom::Point& p3,
               const runtime::geom::Point& p4) {
    const std::array<runtime::geom::Point, 4> points{p1, p2, p3, p4};
    for (int i = 0; i < 4; ++i) setVertexPosition(i, points[i].x, points[i].y);
  }
  const std::array<runtime::geom::Point, 4>& vertexData() const { return vertices(); }
  bool premultipliedAlpha() const { return _premultipliedAlpha; }

 private:
  bool _premultipliedAlpha;
};

}  // namespace vesk::framework::display
