/*
 * Adds corner control to the platform button by passing four points to its background as vertex
 * positions; the corners are stored there, not in this class.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "runtime/display/Button.h"

namespace vesk::framework::display {

// A platform button whose background's four corners can be moved freely.
class FlexibleButton : public runtime::display::Button {
 public:
  explicit FlexibleButton(std::shared_ptr<runtime::display::Texture> upState, std::string text = "",
                          std::shared_ptr<runtime::display::Texture> downState = nullptr)
      : Button(std::move(upState), std::move(text), std::move(downState)) {}

  // Top-left, top-right, bottom-left, bottom-right.
  void backgroundDistort(const runtime::geom::Point& p1, const runtime::geom::Point& p2, const runtime::geom::Point& p3,
                         const runtime::geom::Point& p4) {
    // The array index is the vertex number, so the argument order matters: p3 is bottom-left, and
    // swapping it with p4 crosses the lower edge.
    const std::array<runtime::geom::Point, 4> points{p1, p2, p3, p4};
    for (int i = 0; i < 4; ++i) background()->setVertexPosition(i, points[i].x, points[i].y);
  }
  // Returns a reference; copy it to keep the corners from before another distortion.
  const std::array<runtime::geom::Point, 4>& vertexData() const { return background()->vertices(); }
};

}  // namespace vesk::framework::display
