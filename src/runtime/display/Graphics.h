#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/RenderCache.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::display {

struct RenderContext;

enum class LineScaleMode { Normal, None };
enum class CapsStyle { None, Round, Square };
enum class JointStyle { Round, Bevel, Miter };

// Vector drawing recorded as commands and replayed by the renderer. Fills use the even-odd
// rule, so a shape drawn inside another of the same fill makes a hole. Strokes lie over the
// fill they were drawn with.
class Graphics {
 public:
  Graphics() = default;
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  void clear();
  void beginFill(std::uint32_t rgb, double alpha = 1);
  // The bitmap is placed by `matrix` (bitmap pixels to local space); repeat tiles it, else its
  // edge pixels extend; smooth chooses bilinear over nearest sampling.
  void beginBitmapFill(std::shared_ptr<bitmap::BitmapData> bitmap, std::optional<geom::Matrix> matrix = std::nullopt,
                       bool repeat = true, bool smooth = false);
  void endFill();
  // A NaN thickness switches lines off; 0 is a hairline of one device pixel. With scale mode
  // None the width stays in device pixels whatever the transform.
  void lineStyle(double thickness = NAN, std::uint32_t rgb = 0, double alpha = 1, bool pixelHinting = false,
                 LineScaleMode scaleMode = LineScaleMode::Normal, CapsStyle caps = CapsStyle::Round,
                 JointStyle joints = JointStyle::Round, double miterLimit = 3);

  void moveTo(double x, double y);
  void lineTo(double x, double y);
  // Quadratic curve through the control point to the anchor.
  void curveTo(double controlX, double controlY, double anchorX, double anchorY);
  void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay);
  void drawRect(double x, double y, double w, double h);
  // ellipseHeight defaults to ellipseWidth (the corner ellipse's full size).
  void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight = NAN);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double w, double h);
  // Triangles in the current fill: vertices as x,y pairs, indices in threes (none: vertices in
  // order), uvs as u,v pairs in 0..1 of the fill bitmap (bitmap fills), alphas one per triangle.
  void drawTriangles(const std::vector<double>& vertices, const std::vector<int>& indices = {},
                     const std::vector<double>& uvs = {}, const std::vector<double>& triangleAlphas = {});

  bool empty() const { return commands_.empty(); }
  // Bounds of everything drawn, strokes included, in local space.
  geom::Rectangle bounds() const;
  bool hitTest(const geom::Point& local) const;
  // Paints with context's matrix and alpha. Solid vector art that was drawn twice the same way
  // (same transform up to whole-pixel moves, same alpha, unchanged commands) is kept as an image
  // from then on and blitted, so a static screen does not rasterise its curves and strokes again
  // each frame.
  void render(const RenderContext& context) const;
  // Grows with every change of the drawing.
  std::uint64_t version() const { return version_; }
  // Changes whenever the paint would: with the drawing and with the pixels of the bitmaps it
  // fills with (those are drawn on in place).
  std::uint64_t contentStamp() const;
  // Where render paints in the space `m` maps to; empty when nothing is drawn.
  geom::Rectangle paintBoundsIn(const geom::Matrix& m) const;

 private:
  // Room for joins, caps and antialiasing around the bounds: in local units and in pixels.
  void paintPads(double& localPad, double& devicePad) const;
  enum class Op { Move, Line, Curve, Cubic, Rect, RoundRect, Ellipse, Fill, EndFill, LineStyle, Triangles };
  struct Command {
    Op op;
    double v[6];
    int index;  // fill, line style or triangle batch
  };
  struct FillStyle {
    bool bitmap = false;
    double r = 0, g = 0, b = 0, a = 1;
    std::shared_ptr<bitmap::BitmapData> bitmapData;
    geom::Matrix matrix;
    cairo_pattern_t* pattern = nullptr;
  };
  struct LineStyleData {
    bool on = false;
    double thickness = 0;
    double r = 0, g = 0, b = 0, a = 1;
    LineScaleMode scaleMode = LineScaleMode::Normal;
    CapsStyle caps = CapsStyle::Round;
    JointStyle joints = JointStyle::Round;
    double miterLimit = 3;
  };
  struct Triangles {
    std::vector<double> vertices;
    std::vector<int> indices;
    std::vector<double> uvs;
    std::vector<double> alphas;
  };

  void add(Op op, std::initializer_list<double> values, int index = -1);
  void renderDirect(cairo_t* cr, const RenderContext& context) const;
  // Whether caching pays: solid fills only, with curves or strokes to rasterise.
  bool worthCaching() const;
  void grow(double x, double y, double pad = 0) const;
  // Replays the path commands of [begin, end) onto cr (strokeOnly skips nothing; used for both).
  void replayPath(cairo_t* cr, std::size_t begin, std::size_t end, geom::Point& pen) const;
  void renderTriangles(cairo_t* cr, const Triangles& t, const FillStyle* fill, double alpha) const;
  void strokeRange(cairo_t* cr, std::size_t begin, std::size_t end, int lineStyle, geom::Point pen, double alpha) const;

  std::vector<Command> commands_;
  std::vector<FillStyle> fills_;
  std::vector<LineStyleData> lineStyles_;
  std::vector<Triangles> triangles_;
  int currentFill_ = -1;
  int currentLine_ = -1;
  geom::Point pen_;
  mutable bool boundsValid_ = true;
  std::uint64_t version_ = 0;
  mutable RenderCache cache_;
  mutable double minX_ = INFINITY, minY_ = INFINITY, maxX_ = -INFINITY, maxY_ = -INFINITY;
};

}  // namespace runtime::display
