/*
 * Turns pointer positions into a line of many bristles, each with its own width and alpha.
 * downTo() deals out the bristles' looks, each drawTo() adds one mark per bristle and draws the
 * newest piece into a scratch shape, and grow() copies that shape into the print-pixel raster
 * which this shape displays. finish() rounds the far end, and clear() must follow before the next
 * downTo(), since that does not empty the marks. Marks and pieces are in content units, while the
 * raster and the dirty rectangle are in print pixels.
 */
#include "app/display/custom/normal/paint/Brush.h"

#include <cmath>
#include <random>

#include "app/Vesk.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PaintModel.h"
#include "app/models/custom/normal/PaletModel.h"

namespace vesk::display::custom::normal::paint {

using models::custom::normal::PaletModel;
using runtime::geom::Matrix;
using runtime::geom::Rectangle;

namespace {

constexpr double DEG = M_PI / 180;
constexpr int CAP_STEPS = 12;

std::shared_ptr<PaletModel> palet() {
  auto custom = Vesk::model().custom();
  return custom ? custom->paint()->palet() : nullptr;
}

const std::string& currentPen() {
  static const std::string none;
  auto custom = Vesk::model().custom();
  return custom ? custom->paint()->pen : none;
}

}  // namespace

std::function<double()> Brush::random = [] {
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(engine);
};

double Brush::pressFactor(const std::string& pen) {
  if (pen == "light") return 0.5;
  if (pen == "bold") return 4;
  return 1;
}

double Brush::spreadFactor(const std::string& pen) {
  if (pen == "light") return 0.5;
  if (pen == "regular") return 1;
  if (pen == "bold") return 6;
  return 1;
}

double Brush::spreadCap(const std::string& pen) {
  if (pen == "light") return 1;
  if (pen == "regular") return 3;
  if (pen == "bold") return 6;
  return 1;
}

Brush::Brush() : _bristles(LINE_LENGTH), _marks(LINE_LENGTH), _piece(std::make_shared<runtime::display::Shape>()) {
  for (int i = 0; i < LINE_LENGTH; ++i) {
    // Spreads the bristles evenly round the circle, 12 degrees apart for 30 of them. The radius,
    // from 0 to just under 5, stays fixed for the brush's life; size and alpha are dealt anew for
    // each line.
    _bristles[i].angle = static_cast<double>(i) / LINE_LENGTH * 360;
    _bristles[i].radius = random() * 5;
  }
  _colorHandler = framework::models::makeHandler([this] { onColor(); });
  if (auto p = palet()) {
    p->add(PaletModel::PALET_UPDATE_COLOR, _colorHandler);
    p->add(PaletModel::PALET_UPDATE_PATTERN, _colorHandler);
  }
  onColor();
  ensureLine();
}

Brush::~Brush() { destroy(); }

void Brush::destroy() {
  if (_destroyed) return;
  _destroyed = true;
  if (auto p = palet()) {
    p->remove(PaletModel::PALET_UPDATE_COLOR, _colorHandler);
    p->remove(PaletModel::PALET_UPDATE_PATTERN, _colorHandler);
  }
}

void Brush::onColor() {
  if (auto p = palet()) _color = p->color();
}

void Brush::ensureLine() {
  auto custom = Vesk::model().custom();
  const int w = custom ? custom->outputWidth() : models::custom::CustomModel::TEMPLE_WIDTH;
  const int h = custom ? custom->outputHeight() : models::custom::CustomModel::TEMPLE_HEIGHT;
  const double toContent = custom ? custom->outputToContentScale() : 1080.0 / w;
  // The raster has print size but is shown scaled to content units; grow() needs the inverse to
  // draw pieces back into it.
  _toOutput = 1 / toContent;
  _line = std::make_shared<runtime::bitmap::BitmapData>(w, h, true, 0);
  auto& g = graphics();
  g.clear();
  g.beginBitmapFill(_line, Matrix(toContent, 0, 0, toContent, 0, 0), false, true);
  g.drawRect(0, 0, w * toContent, h * toContent);
  g.endFill();
}

void Brush::downTo(double x, double y) {
  const double press = pressFactor(currentPen());
  for (auto& b : _bristles) {
    // The previous position equals the current one, so the first drawTo() finds delta 0 and places
    // every bristle's first mark exactly on the pointer.
    b.x = b.prevX = x + std::cos(b.angle * DEG);
    b.y = b.prevY = y + std::sin(b.angle * DEG);
    b.size = (random() * 5 + 1) * press;
    // Dividing by press takes the pen out again, so alpha depends on the random part alone:
    // thicker bristles are fainter, from about 0.87 down to just above 0.2. A random 0.5 with the
    // bold pen gives size 14 and alpha about 0.53.
    b.alpha = 1 - (b.size / press) / 6 * 0.8;
  }
}

void Brush::drawTo(double x, double y) {
  const std::string& pen = currentPen();
  const double factor = spreadFactor(pen), cap = spreadCap(pen);
  for (int i = 0; i < LINE_LENGTH; ++i) {
    auto& b = _bristles[i];
    // Measures the bristle's previous step, not the one now being made, so the spread follows the
    // pointer's speed one move late.
    b.delta = std::hypot(b.x - b.prevX, b.y - b.prevY);
    b.prevX = b.x;
    b.prevY = b.y;
    // Faster strokes fan out wider, up to the pen's cap. A delta of 100 gives 2 for the regular
    // pen, under its cap of 3; for bold it gives 12, held to 6.
    const double spread = std::min(b.delta / 50 * factor, cap);
    b.x = x + std::cos(b.angle * DEG) * b.radius * spread;
    b.y = y + std::sin(b.angle * DEG) * b.radius * spread;
    _marks[i].push_back({b.x, b.y, b.size, b.alpha});
  }
  // Every bristle gains one mark per move, so the first list's length serves for all. A piece
  // needs two marks, so a press with a single move draws nothing.
  const int n = static_cast<int>(_marks[0].size());
  if (n >= 2) drawPieces(n - 2);
}

// Piece j of a bristle runs from the midpoint before p[j] (p[0] for the first) with p[j] as
// control to the midpoint of p[j] and p[j+1]: the smoothed line of all points, grown by one
// piece. Pieces have flat ends that meet along the shared tangent, so the line keeps one alpha;
// its two ends are rounded by half discs.
void Brush::drawPieces(int j) {
  auto& g = _piece->graphics();
  g.clear();
  for (int i = 0; i < LINE_LENGTH; ++i) {
    const auto& m = _marks[i];
    const Mark& p = m[j];
    const Mark& q = m[j + 1];
    const double sx = j == 0 ? p.x : (m[j - 1].x + p.x) / 2;
    const double sy = j == 0 ? p.y : (m[j - 1].y + p.y) / 2;
    // The direction runs from the second mark back to the first, so the disc bulges away from the
    // line.
    if (j == 0) halfDisc(g, p.x, p.y, p.x - q.x, p.y - q.y, p.size, p.alpha);
    g.lineStyle(p.size, _color, p.alpha, false, runtime::display::LineScaleMode::Normal,
                runtime::display::CapsStyle::None, runtime::display::JointStyle::Round);
    g.moveTo(sx, sy);
    g.curveTo(p.x, p.y, (p.x + q.x) / 2, (p.y + q.y) / 2);
    g.lineStyle();
  }
  const Rectangle b = g.bounds();
  // Widened by two print pixels on each side, so smoothed edges are not cut off by the clip.
  grow(Rectangle(b.x * _toOutput - 2, b.y * _toOutput - 2, b.width * _toOutput + 4, b.height * _toOutput + 4));
}

void Brush::finish() {
  const int n = static_cast<int>(_marks[0].size());
  if (n < 2) return;
  auto& g = _piece->graphics();
  g.clear();
  for (int i = 0; i < LINE_LENGTH; ++i) {
    const Mark& p = _marks[i][n - 2];
    const Mark& q = _marks[i][n - 1];
    // The last piece ended at the midpoint of the last two marks, so the cap sits there and not on
    // the final mark.
    halfDisc(g, (p.x + q.x) / 2, (p.y + q.y) / 2, q.x - p.x, q.y - p.y, p.size, p.alpha);
  }
  const Rectangle b = g.bounds();
  grow(Rectangle(b.x * _toOutput - 2, b.y * _toOutput - 2, b.width * _toOutput + 4, b.height * _toOutput + 4));
}

void Brush::halfDisc(runtime::display::Graphics& g, double cx, double cy, double dx, double dy, double size,
                     double alpha) {
  // Two equal marks give no direction to face, so no cap is drawn.
  if (dx == 0 && dy == 0) return;
  const double r = size / 2, mid = std::atan2(dy, dx);
  g.lineStyle();
  g.beginFill(_color, alpha);
  for (int k = 0; k <= CAP_STEPS; ++k) {
    // Sweeps from 90 degrees before the middle direction to 90 after it, in steps of 15.
    const double a = mid - M_PI / 2 + M_PI * k / CAP_STEPS;
    if (k == 0) g.moveTo(cx + std::cos(a) * r, cy + std::sin(a) * r);
    else g.lineTo(cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  g.endFill();
}

void Brush::grow(const Rectangle& r) {
  const double l = std::floor(r.x), t = std::floor(r.y);
  // Rounds outwards to whole pixels, so 10.3 to 20.6 becomes 10 to 21, then cuts to the raster. A
  // piece wholly outside leaves both raster and dirty rectangle alone.
  const Rectangle clip = Rectangle(l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t).intersection(_line->rect());
  if (clip.isEmpty()) return;
  runtime::bitmap::DrawOptions o;
  o.matrix = Matrix(_toOutput, 0, 0, _toOutput, 0, 0);
  o.hasClip = true;
  o.clip = clip;
  o.smoothing = true;
  _line->draw(*_piece, o);
  _dirty = _dirty.unite(clip);
}

void Brush::clear() {
  for (auto& m : _marks) m.clear();
  // Only the touched rectangle is wiped, which spares clearing the full print-size raster after
  // each line.
  if (!_dirty.isEmpty()) _line->fillRect(_dirty, 0);
  _dirty = {};
  _piece->graphics().clear();
}

}  // namespace vesk::display::custom::normal::paint
