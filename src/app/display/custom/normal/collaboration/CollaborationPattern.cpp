/*
 * Draws a face's image at face width, publishes each drag step to the collaboration model and, on
 * release, tweens the pattern back within its rule. The drag callbacks run began, updated and
 * ended in turn; ended starts the fitting, whose goal fittingTarget works out without moving
 * anything. The goal is kept in _fittingTo so that finishFitting can jump to it. userControlType
 * picks the rule, and the minimum and maximum fields limit scale and angle.
 */
#include "app/display/custom/normal/collaboration/CollaborationPattern.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "app/Vesk.h"
#include "app/core/AppBindings.h"
#include "app/datas/custom/collaboration/PatternData.h"
#include "app/events/VeskEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::collaboration {

using runtime::geom::Matrix;
using runtime::geom::Point;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {

constexpr double DEG = std::numbers::pi / 180;

// Whether the part's own image is the right one; throws for a part that is not a face.
bool usesRightImage(const std::string& part) {
  if (part == "outer_right" || part == "outer_both" || part == "inner_left" || part == "inner_both") return true;
  if (part == "outer_left" || part == "inner_right") return false;
  throw std::logic_error("CollaborationPattern: no face for the part \"" + part + "\"");
}

}  // namespace

// Lets a caller test a part first, since the constructor throws for one it has no image for.
bool CollaborationPattern::servesPart(const std::string& part) {
  return part == "outer_right" || part == "outer_both" || part == "inner_left" || part == "inner_both" ||
         part == "outer_left" || part == "inner_right";
}

namespace {

// The point c is moved to the origin and back, so it stays put: scaling by 2 about (10, 10) takes
// (15, 10) to (20, 10).
void around(Matrix& m, const Point& c, double scale, double radians) {
  m.translate(-c.x, -c.y);
  if (scale != 1) m.scale(scale, scale);
  if (radians != 0) m.rotate(radians);
  m.translate(c.x, c.y);
}

// Gives the angle equal to the goal but at most half a turn away. From 170 to -170 the result is
// 190, a turn of 20 degrees instead of 340 backwards. Adding 540 keeps the outer remainder
// positive.
double nearestTurn(double from, double to) { return from + std::fmod(std::fmod(to - from, 360) + 540, 360) - 180; }

}  // namespace

// The limits read data before it is moved into _data. Members are initialised in the order the
// class declares them, so the limit fields must stay declared above _data.
CollaborationPattern::CollaborationPattern(PatternDataPtr data, std::string editPart, bool mirror)
    : minDeg(data->minDeg()),
      maxDeg(data->maxDeg()),
      minScale(data->minScale()),
      maxScale(data->maxScale()),
      userControlType(data->userControlType()),
      _data(std::move(data)),
      _editPart(std::move(editPart)),
      _mirror(mirror) {
  // A mirror swaps sides: for "outer_right" the pattern takes the right image and its mirror the
  // left one.
  const bool right = usesRightImage(_editPart) != _mirror;
  auto image = right ? _data->rightImageBitmapData() : _data->leftImageBitmapData();
  auto own = usesRightImage(_editPart) ? _data->rightImageBitmapData() : _data->leftImageBitmapData();
  auto custom = Vesk::model().custom();
  // As wide as the face; the mirror image fills the same rectangle, flipped.
  _width = custom->outputToContentScale() * custom->outputWidth();
  // The height comes from the part's own image even for a mirror, so both have the same size. An
  // own image of 2000 by 500 on a face 1080 wide gives a height of 270.
  if (own && own->width() > 0) _height = own->height() * _width / own->width();
  if (image && image->width() > 0 && image->height() > 0) {
    const double fx = _width / image->width(), fy = _height / image->height();
    // For a mirror the negative x scale with the offset _width puts the image's left edge at
    // _width and its right edge at 0.
    const Matrix m = _mirror ? Matrix(-fx, 0, 0, fy, _width, 0) : Matrix(fx, 0, 0, fy, 0, 0);
    graphics().beginBitmapFill(image, m, false, false);
    graphics().drawRect(0, 0, _width, _height);
    graphics().endFill();
  }
  onBegin = [this] { began(); };
  onUpdate = [this] { updated(); };
  onEnd = [this] { ended(); };
}

CollaborationPattern::~CollaborationPattern() {
  if (_fitting) _fitting->stop();
}

std::shared_ptr<CollaborationPattern> CollaborationPattern::createMirror() const {
  auto m = std::make_shared<CollaborationPattern>(_data, _editPart, true);
  m->setPosition(x(), y());
  m->setScaleX(scaleX());
  m->setScaleY(scaleY());
  m->setRotation(rotation());
  return m;
}

void CollaborationPattern::began() {
  auto model = Vesk::model().collaboration();
  // A fitting still running from the last release would pull against the fingers.
  if (_fitting) _fitting->stop();
  model->patternWidth = static_cast<std::int32_t>(_width);
  model->patternHeight = static_cast<std::int32_t>(_height);
  model->dispatch(events::VeskEvent::COLLABORATION_PATTERN_TOUCH_BEGIN);
  // The matrix is stored after the begin event and before the update event, so only listeners of
  // the latter find the new placement in the model.
  model->matrix = transformationMatrix();
  model->dispatch(events::VeskEvent::COLLABORATION_PATTERN_UPDATE_TRANSFORM);
}

void CollaborationPattern::updated() {
  auto model = Vesk::model().collaboration();
  model->matrix = transformationMatrix();
  model->dispatch(events::VeskEvent::COLLABORATION_PATTERN_UPDATE_TRANSFORM);
}

void CollaborationPattern::ended() {
  auto model = Vesk::model().collaboration();
  model->dispatch(events::VeskEvent::COLLABORATION_PATTERN_TOUCH_END);
  // Publishes the placement as the fingers left it; the fitting starts only afterwards.
  updated();
  _fittingStart();
}

Point CollaborationPattern::fittingCentre() const {
  auto* holder = parent();
  if (_origin) {
    if (auto container = core::AppBindings::customContainer()) {
      // _origin is in the custom container's coordinates, so it goes through global ones into the
      // parent's, where the pattern's matrix applies. Without an _origin the centre of the
      // bounding box serves.
      const Point global = container->localToGlobal(*_origin);
      return holder ? holder->globalToLocal(global) : global;
    }
    return *_origin;
  }
  const auto box = getBounds(holder);
  return {box.x + box.width / 2, box.y + box.height / 2};
}

std::optional<Matrix> CollaborationPattern::fittingTarget() const {
  const double s = scaleX();
  const double r = rotation();
  const Point c = fittingCentre();
  Matrix m = transformationMatrix();
  auto clampScale = [&] {
    // At scale 3 with a maximum of 2 the factor is 2/3, applied about the centre so that this
    // point does not shift. The scale is read from scaleX alone.
    if (s > maxScale) around(m, c, maxScale / s, 0);
    if (s < minScale) around(m, c, minScale / s, 0);
  };
  if (userControlType == "00") {
    clampScale();
    // An angle of 50 with a maximum of 30 is turned by -20; angles within the limits are kept.
    if (r > maxDeg) around(m, c, 1, (maxDeg - r) * DEG);
    if (r < minDeg) around(m, c, 1, (minDeg - r) * DEG);
  } else if (userControlType == "01") {
    clampScale();
    // Turned upright about its own top left corner, the pattern's edges can then be compared
    // directly with the face.
    around(m, Point(m.tx, m.ty), 1, -r * DEG);
    const double k = std::sqrt(m.a * m.a + m.b * m.b);
    const double w = _width * k, h = _height * k;
    // Held to the print as shown: 1080 units for a temple face, 972 for the lens print.
    auto custom = Vesk::model().custom();
    const double faceWidth = custom->outputWidth() * custom->outputToContentScale();
    const double faceHeight = custom->displayPrintHeight();
    // The pattern should cover the face. With a face 1080 wide and a pattern 1200 wide, an x of 50
    // becomes 0 and an x of -200 becomes -120. The far edge is tested last, so it decides when the
    // pattern is smaller than the face.
    if (m.tx > 0) m.tx = 0;
    if (m.ty > 0) m.ty = 0;
    if (m.tx + w < faceWidth) m.tx = faceWidth - w;
    if (m.ty + h < faceHeight) m.ty = faceHeight - h;
  } else if (userControlType == "02") {
    // Whatever the fingers did, this type returns to the initial fit at scale 1.
    m = Matrix();
  } else if (userControlType == "03") {
    clampScale();
    around(m, c, 1, -r * DEG);
  } else {
    return std::nullopt;
  }
  return m;
}

void CollaborationPattern::_fittingStart() {
  _fittingTo = fittingTarget();
  if (!_fittingTo) return;
  const Matrix& t = *_fittingTo;
  const double k = std::sqrt(t.a * t.a + t.b * t.b);
  const double degrees = std::atan2(t.b, t.a) / DEG;
  // sharedAs hands the tween a shared pointer, so the pattern must itself be held by one, as
  // createMirror and showPattern do.
  auto self = sharedAs<CollaborationPattern>();
  if (_fitting) _fitting->stop();
  _fitting = Tweens::to(self,
                        {{"scaleX", k}, {"scaleY", k}, {"x", t.tx}, {"y", t.ty}, {"rotation", nearestTurn(rotation(), degrees)}},
                        0.2, Easing::cubicOut);
  _fitting->play();
}

void CollaborationPattern::finishFitting() {
  if (!fitting() || !_fittingTo) return;
  // The tween is stopped before the goal is set, so that it cannot overwrite the exact matrix with
  // a step in between.
  _fitting->stop();
  setTransformationMatrix(*_fittingTo);
}

void CollaborationPattern::dispose() {
  // The tween must not go on moving a disposed pattern; dropping it also makes fitting() false.
  if (_fitting) _fitting->stop();
  _fitting.reset();
  MultiDraggable::dispose();
}

}  // namespace vesk::display::custom::normal::collaboration
