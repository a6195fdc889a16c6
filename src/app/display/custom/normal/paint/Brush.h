#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/framework/models/AbstractModel.h"
#include "app/impl/IDraw.h"
#include "app/display/custom/normal/paint/BrushPoint.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/geom/Rectangle.h"

namespace vesk::display::custom::normal::paint {

// The 30-bristle brush. Positions are content units; every bristle draws a smoothed line of
// its own width and alpha through the points of the current line. The line is turned into
// print pixels piece by piece as it grows (only the newest piece of each bristle per move),
// so a move costs the same at the end of a long line as at its start; the shape shows that
// raster, and drawing the shape under contentToOutputScale gives the line in print pixels.
class Brush : public runtime::display::Shape, public impl::IDraw {
 public:
  static constexpr int LINE_LENGTH = 30;

  struct Mark {
    double x, y, size, alpha;
  };

  Brush();
  ~Brush() override;

  void downTo(double x, double y) override;
  void drawTo(double x, double y) override;
  void clear() override;
  void destroy();

  const std::vector<BrushPoint>& bristles() const { return _bristles; }
  const std::vector<std::vector<Mark>>& marks() const { return _marks; }
  std::uint32_t color() const { return _color; }
  // The print-pixel rectangle the current line covers (empty before its first piece).
  const runtime::geom::Rectangle& dirtyRect() const { return _dirty; }
  // Closes the line's far end; the canvas calls it before baking.
  void finish();

  // Uniform in [0, 1); tests may replace it.
  static std::function<double()> random;

  static double pressFactor(const std::string& pen);
  static double spreadFactor(const std::string& pen);
  static double spreadCap(const std::string& pen);

 private:
  void onColor();
  void ensureLine();
  void drawPieces(int pieceIndex);
  void halfDisc(runtime::display::Graphics& g, double cx, double cy, double dx, double dy, double size,
                double alpha);
  void grow(const runtime::geom::Rectangle& r);

  std::vector<BrushPoint> _bristles;
  std::vector<std::vector<Mark>> _marks;
  std::uint32_t _color = 0;
  framework::models::Handler _colorHandler;
  std::shared_ptr<runtime::bitmap::BitmapData> _line;
  std::shared_ptr<runtime::display::Shape> _piece;
  runtime::geom::Rectangle _dirty;
  double _toOutput = 1;
  bool _destroyed = false;
};

}  // namespace vesk::display::custom::normal::paint
