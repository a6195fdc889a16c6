/*
 * Turns pointer moves into imprints of a tinted shape. The caller gives a start with downTo, then
 * for each move calls drawTo, which sets the public matrix and steps the frame, and draws the
 * stamp into the layer with that matrix. drawInto then scales a cached raster instead of drawing
 * the shape again. A change of shape drops both caches, a change of colour only the tinted one. A
 * demonstration can drive the same steps from a frame function until it ends or destroy stops it.
 */
#include "app/display/custom/normal/paint/Stamp.h"

#include <algorithm>
#include <cmath>

#include "app/Vesk.h"
#include "app/datas/custom/StampPattern.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PaintModel.h"
#include "app/models/custom/normal/PaletModel.h"
#include "runtime/geom/ColorTransform.h"

namespace vesk::display::custom::normal::paint {

using models::custom::normal::PaintModel;
using models::custom::normal::PaletModel;
using runtime::geom::Matrix;
using runtime::geom::Rectangle;

namespace {

// Gives null when there is no custom model; callers then skip their listeners or fall back to an
// empty stamp name and colour 0.
std::shared_ptr<PaintModel> paintModel() {
  auto custom = Vesk::model().custom();
  return custom ? custom->paint() : nullptr;
}

}  // namespace

Stamp::Stamp(std::weak_ptr<runtime::display::Sprite> canvas) : _canvas(std::move(canvas)) {
  _shapeHandler = framework::models::makeHandler([this] { onShape(); });
  _colorHandler = framework::models::makeHandler([this] { onColor(); });
  _demoHandler = framework::models::makeHandler([this] { startDemo(); });
  if (auto paint = paintModel()) {
    paint->add(PaintModel::PALET_UPDATE_STAMP, _shapeHandler);
    paint->palet()->add(PaletModel::PALET_UPDATE_COLOR, _colorHandler);
    paint->palet()->add(PaletModel::PALET_UPDATE_PATTERN, _colorHandler);
  }
  if (auto bus = Vesk::model().tutorial()) bus->add(STAMP_SELECTED, _demoHandler);
  // Run once by hand so that the clip, bounds and colour exist before any event arrives.
  onShape();
}

Stamp::~Stamp() { destroy(); }

// Can be called early and again by the destructor; the flag lets the work run once and also keeps
// startDemo from starting afterwards. The handlers capture a plain this, so they must be removed
// here.
void Stamp::destroy() {
  if (_destroyed) return;
  _destroyed = true;
  stopDemo();
  if (auto paint = paintModel()) {
    paint->remove(PaintModel::PALET_UPDATE_STAMP, _shapeHandler);
    paint->palet()->remove(PaletModel::PALET_UPDATE_COLOR, _colorHandler);
    paint->palet()->remove(PaletModel::PALET_UPDATE_PATTERN, _colorHandler);
  }
  if (auto bus = Vesk::model().tutorial()) bus->remove(STAMP_SELECTED, _demoHandler);
  if (_clip) removeChild(_clip);
  _clip.reset();
}

void Stamp::onShape() {
  if (_clip) removeChild(_clip);
  auto paint = paintModel();
  _clip = datas::custom::StampPattern::getStampByName(paint ? paint->stamp() : "");
  addChild(_clip);
  // Measured in the clip's own coordinates. These bounds serve each frame's raster, so the rasters
  // share one size and origin.
  _bounds = _clip->getBounds(_clip.get());
  // The raw rasters hold the old shape. The tinted ones are dropped by onColor, which also tints
  // the new clip.
  _raw.clear();
  onColor();
}

void Stamp::onColor() {
  auto paint = paintModel();
  _color = paint ? paint->palet()->color() : 0;
  if (_clip) {
    runtime::geom::ColorTransform tint;
    // With the multipliers at 0 the shape's own colours vanish and the offsets alone give the
    // colour, while its alpha is left as it was.
    tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 0;
    tint.redOffset = (_color >> 16) & 0xFF;
    tint.greenOffset = (_color >> 8) & 0xFF;
    tint.blueOffset = _color & 0xFF;
    _clip->setColorTransform(tint);
  }
  // The raw rasters stay, so a new colour costs a recolouring and not a new drawing of the shape.
  _tinted.clear();
}

// Looks for the current frame's tinted raster, then for its raw one, and makes what is lacking.
// _clip must be set; drawInto checks that first.
const runtime::bitmap::BitmapData& Stamp::raster() const {
  const int frame = _clip->currentFrame();
  auto& tinted = _tinted[frame];
  if (tinted) return *tinted;
  auto& raw = _raw[frame];
  if (!raw) {
    // Rounding up keeps the last partial pixel: a width of 30.2 units gives 60.4, so 61 pixels.
    // The minimum of 1 lets an empty shape still have a bitmap.
    const int w = std::max(1, static_cast<int>(std::ceil(_bounds.width * RASTER_SCALE)));
    const int h = std::max(1, static_cast<int>(std::ceil(_bounds.height * RASTER_SCALE)));
    raw = std::make_shared<runtime::bitmap::BitmapData>(w, h, true, 0);
    // The shift moves the bounds' top left corner to pixel 0,0: with x at -15 it is +30, and -15 *
    // 2 + 30 = 0.
    raw->draw(*_clip, Matrix(RASTER_SCALE, 0, 0, RASTER_SCALE, -_bounds.x * RASTER_SCALE, -_bounds.y * RASTER_SCALE),
              true);
    ++_rasterCount;
  }
  // Every visible pixel takes the colour with its own alpha.
  tinted = std::shared_ptr<runtime::bitmap::BitmapData>(raw->clone().release());
  unsigned char* base = tinted->data();
  const unsigned r = (_color >> 16) & 0xFF, g = (_color >> 8) & 0xFF, b = _color & 0xFF;
  for (int y = 0; y < tinted->height(); ++y) {
    // Rows are found by the stride, which need not equal width times 4.
    auto* row = reinterpret_cast<std::uint32_t*>(base + y * tinted->stride());
    for (int x = 0; x < tinted->width(); ++x) {
      const unsigned a = row[x] >> 24;
      // The channels are stored multiplied by alpha and rounded: red 200 at alpha 128 gives (25600
      // + 127) / 255 = 100.
      row[x] = (a << 24) | ((r * a + 127) / 255 << 16) | ((g * a + 127) / 255 << 8) | ((b * a + 127) / 255);
    }
  }
  tinted->markDirty();
  return *tinted;
}

void Stamp::drawInto(runtime::bitmap::BitmapData& target, const runtime::bitmap::DrawOptions& options) const {
  if (!_clip) return;
  // Undoes the raster's scale and shift, so raster pixels return to shape units before the
  // caller's matrix applies.
  Matrix m(1 / RASTER_SCALE, 0, 0, 1 / RASTER_SCALE, _bounds.x, _bounds.y);
  m.concat(options.matrix);
  const double det = m.a * m.d - m.b * m.c;
  // A scale of 0, which drawTo sets when the point has not moved, leaves nothing to draw, so no
  // raster is made for it.
  if (det == 0 || !std::isfinite(det)) return;
  const auto& r = raster();
  // The box is taken round the four mapped corners, so it also holds when the matrix turns or
  // flips the stamp.
  double l = INFINITY, t = INFINITY, rt = -INFINITY, bt = -INFINITY;
  for (auto [px, py] : {std::pair<double, double>{0, 0}, {double(r.width()), 0}, {0, double(r.height())},
                        {double(r.width()), double(r.height())}}) {
    const double gx = m.a * px + m.c * py + m.tx, gy = m.b * px + m.d * py + m.ty;
    l = std::min(l, gx), t = std::min(t, gy), rt = std::max(rt, gx), bt = std::max(bt, gy);
  }
  // One spare pixel on each side leaves room for smoothed edges: from 10.4 to 20.2 the area starts
  // at 9 and is 13 wide, ending at 22.
  Rectangle area(std::floor(l) - 1, std::floor(t) - 1, std::ceil(rt) - std::floor(l) + 2,
                 std::ceil(bt) - std::floor(t) + 2);
  area = area.intersection(target.rect());
  if (options.hasClip) area = area.intersection(options.clip);
  if (area.isEmpty()) return;
  // Copied so that the caller's other options still apply; only the matrix and clip are replaced.
  runtime::bitmap::DrawOptions o = options;
  o.matrix = m;
  o.hasClip = true;
  o.clip = area;
  target.draw(r, o);
}

// Must come before the first drawTo of a stroke, or that move's length, and so its size, is
// measured from the previous stroke's end.
void Stamp::downTo(double x, double y) {
  _x = x;
  _y = y;
}

void Stamp::drawTo(double x, double y) {
  const double d = std::hypot(x - _x, y - _y);
  _x = x;
  _y = y;
  auto custom = Vesk::model().custom();
  // Size follows the move's length: 50 pixels at the fallback scale of 4 give 50 / 1000 * 4 = 0.2.
  const double k = d / 1000 * (custom ? custom->scale() : 4);
  matrix = Matrix(k, 0, 0, k, x, y);
  if (_clip) {
    // The frame steps on before the caller draws, and goes back to 1 after the last.
    if (_clip->currentFrame() >= _clip->totalFrames()) _clip->gotoAndStop(1);
    else _clip->gotoAndStop(_clip->currentFrame() + 1);
  }
}

void Stamp::clear() { matrix = Matrix(); }

void Stamp::startDemo() {
  if (_destroyed || _demoFrame) return;
  auto custom = Vesk::model().custom();
  if (!custom) return;
  _demoStep = 0;
  _disc = std::make_shared<runtime::display::Shape>();
  _disc->graphics().beginFill(Vesk::BASE_COLOR);
  _disc->graphics().drawCircle(0, 0, 50);
  _disc->graphics().endFill();
  if (auto canvas = _canvas.lock()) canvas->addChild(_disc);
  const double w = custom->outputWidth(), h = custom->outputHeight(), toContent = custom->outputToContentScale();
  // Steps are counted in frames, not time: 3.2 * 60 gives 192, which takes 3.2 seconds at 60
  // frames a second.
  const int steps = static_cast<int>(std::ceil(DEMO_SECONDS * 60));
  const auto point = [w, h, steps](int i) {
    const double t = static_cast<double>(i) / steps;
    // The path crosses the print from left to right in two full waves round mid-height. At step 24
    // of 192 t is 1/8, the sine is 1 and y is 5/6 of the height.
    return std::pair<double, double>{t * w, h / 2 + std::sin(t * 4 * M_PI) * h / 3};
  };
  downTo(point(0).first, point(0).second);
  _demoFrame = framework::utils::makeFrameFunction([this, point, steps, toContent] {
    auto custom = Vesk::model().custom();
    if (_destroyed || !custom) return stopDemo();
    auto layer = custom->paint()->bitmapData();
    // The frame after the last step empties the layer, so the demonstration's imprints do not
    // stay.
    if (++_demoStep > steps) {
      layer->fillRect(layer->rect(), 0);
      stopDemo();
      return;
    }
    const auto [x, y] = point(_demoStep);
    // The path is in print pixels, which suits the layer, but the disc sits on the canvas and
    // needs content units.
    if (_disc) _disc->setPosition(x * toContent, y * toContent);
    drawTo(x, y);
    layer->draw(*this, matrix, true);
  });
  framework::utils::EnterFrameUtil::addEnterFrameFunction(_demoFrame);
}

// Works at any stage, as the frame function and the disc are each checked before removal.
void Stamp::stopDemo() {
  if (_demoFrame) framework::utils::EnterFrameUtil::removeEnterFrameFunction(_demoFrame);
  _demoFrame.reset();
  if (_disc) _disc->removeFromParent();
  _disc.reset();
}

}  // namespace vesk::display::custom::normal::paint
