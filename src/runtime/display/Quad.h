#pragma once

#include <array>
#include <cstdint>

#include "runtime/display/DisplayObject.h"

namespace runtime::display {

// A solid rectangle of the 2D layer whose four vertices can be moved anywhere in its own
// space: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right. It takes input itself.
class Quad : public DisplayObject {
 public:
  Quad(double width, double height, std::uint32_t rgb = 0xFFFFFF);

  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb) {
    color_ = rgb & 0xFFFFFF;
    markChanged();
  }
  geom::Point vertexPosition(int index) const;
  void setVertexPosition(int index, double x, double y);
  // Puts the vertices back on the rectangle of the size.
  void resetVertices(double width, double height);
  const std::array<geom::Point, 4>& vertices() const { return vertices_; }
  // Whether the vertices still form the axis-aligned rectangle they started as.
  bool isRectangular() const;

  geom::Rectangle localBoundsSelf() const override;
  bool hitTestSelf(const geom::Point& local) const override;
  void render(RenderContext& context) const override;
  std::uint64_t contentStamp() const override;
  bool coversOpaque(const geom::Matrix& m, const geom::Rectangle& area) const override {
    return isRectangular() && coversUpright(m, localBoundsSelf(), area);
  }

 protected:
  void quadPath(cairo_t* cr) const;
  // Grows whenever a vertex moves.
  std::uint64_t geometryVersion() const { return geometryVersion_; }

 private:
  std::uint32_t color_;
  std::array<geom::Point, 4> vertices_;
  std::uint64_t geometryVersion_ = 0;
};

using QuadPtr = std::shared_ptr<Quad>;

}  // namespace runtime::display
