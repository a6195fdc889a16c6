/*
 * Builds one draggable stamp and turns its drag callbacks into state and events on the shared
 * collaboration model, which the canvas listens to. A press publishes the stamp's size and matrix,
 * a move refreshes the matrix and the two area flags, and a release ends in fit(), which plays the
 * delete animation or tweens the stamp to where its control type allows. Fields are written before
 * the event that announces them. Tween callbacks hold a bare this, so the tweens are stopped on
 * dispose and on destruction.
 */
#include "app/display/custom/sunglass/stamp/CollaborationStamp.h"

#include <cmath>
#include <numbers>

#include "app/Vesk.h"
#include "app/datas/custom/collaboration/StampData.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::sunglass::stamp {

using runtime::geom::Matrix;
using runtime::geom::Point;
using runtime::geom::Rectangle;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
constexpr double OUTPUT_TO_CONTENT = CollaborationStamp::CANVAS_WIDTH / CollaborationStamp::PRINT_WIDTH;
// Both zones are measured up from the stage's bottom edge in content units. The outside zone is
// the taller one, so a stamp in the delete zone counts as outside too.
constexpr double DELETE_ZONE = 234;
constexpr double OUTSIDE_ZONE = 300;
constexpr double FIT_SECONDS = 0.2;

bool zoomed() { return Vesk::model().custom()->state() == models::custom::CustomModel::STATE_ZOOM; }
}  // namespace

// _data is declared first in the class, so it is filled by the time the limits are read from it;
// the parameter has been moved from by then.
CollaborationStamp::CollaborationStamp(std::shared_ptr<datas::custom::collaboration::StampData> data)
    : _data(std::move(data)),
      _shape(std::make_shared<runtime::display::Sprite>()),
      _minDeg(_data->minDeg()),
      _maxDeg(_data->maxDeg()),
      _minScale(_data->minScale()),
      _maxScale(_data->maxScale()),
      _userControlType(_data->userControlType()) {
  const auto& image = _data->bitmapData();
  // The width fixes the scale and the height follows: a 1230 x 615 image gets s of about 0.312 and
  // becomes about 383.7 x 191.8. A width of zero is not allowed.
  const double s = OUTPUT_TO_CONTENT * LENS_WIDTH / image->width();
  const double w = image->width() * s, h = image->height() * s;
  Matrix m;
  m.scale(s, s);
  m.translate(-w / 2, -h / 2);
  auto& g = _shape->graphics();
  g.beginBitmapFill(image, m, false, true);
  g.drawRect(-w / 2, -h / 2, w, h);
  g.endFill();
  _shape->setX(w / 2);
  _shape->setY(h / 2);
  addChild(_shape);
  onBegin = [this] { began(); };
  onUpdate = [this] { moved(); };
  onEnd = [this] { ended(); };
}

CollaborationStamp::~CollaborationStamp() {
  if (_fitting) _fitting->stop();
  if (_animation) _animation->stop();
}

bool CollaborationStamp::inDeleteZone(double centreStageY, double stageHeight, double contentScale, bool zoom) {
  return !zoom && centreStageY > stageHeight - DELETE_ZONE * contentScale;
}

bool CollaborationStamp::isOutside(const Rectangle& box, double centreStageY, double stageHeight, double contentScale,
                                   bool zoom) {
  if (zoom) return false;
  // Measured in container units against the box's own height: a box 200 high is outside at y 201
  // or -201, but not at 200.
  if (box.y > box.height || box.y < -box.height) return true;
  return centreStageY > stageHeight - OUTSIDE_ZONE * contentScale;
}

// Moves the centre to the origin, corrects there and moves back, so the centre keeps its place.
// Only the excess is taken off: scale 3 with a maximum of 2 multiplies by 2/3, and rotation 50
// with a maximum of 30 turns by -20 degrees.
Matrix CollaborationStamp::limitTransform(const Matrix& current, double scale, double rotation, const Point& centre,
                                          double minScale, double maxScale, double minDeg, double maxDeg) {
  Matrix m = current;
  m.translate(-centre.x, -centre.y);
  if (scale > maxScale) m.scale(maxScale / scale, maxScale / scale);
  if (scale < minScale) m.scale(minScale / scale, minScale / scale);
  if (rotation > maxDeg) m.rotate((maxDeg - rotation) * std::numbers::pi / 180);
  if (rotation < minDeg) m.rotate((minDeg - rotation) * std::numbers::pi / 180);
  m.translate(centre.x, centre.y);
  return m;
}

// The split is at 486, half the canvas. Beyond it the result is 943 * 972 / 1558, about 588.3; a
// centre exactly on 486 goes left.
double CollaborationStamp::lensX(double boxCentreX) {
  return boxCentreX > CANVAS_WIDTH / 2 ? RIGHT_LENS_X * OUTPUT_TO_CONTENT : 0;
}

void CollaborationStamp::updateAreaFlags() {
  auto collaboration = Vesk::model().collaboration();
  auto* container = parent();
  if (!container || !stage()) {
    collaboration->setIsOutsideArea(false);
    collaboration->setIsDeleteArea(false);
    return;
  }
  const Rectangle box = getBounds(container);
  const Rectangle onStage = getBounds(static_cast<const runtime::display::DisplayObject*>(stage()));
  const double centreY = onStage.y + onStage.height / 2;
  const bool zoom = zoomed();
  // The centre is in stage pixels: so is the height it is measured against.
  const double stageHeight = stage()->stageHeight();
  collaboration->setIsOutsideArea(isOutside(box, centreY, stageHeight, Vesk::contentScale(), zoom));
  collaboration->setIsDeleteArea(inDeleteZone(centreY, stageHeight, Vesk::contentScale(), zoom));
}

// Only the inner shape is scaled, so the stamp's own matrix, which dragging and fit() work on, is
// left alone.
void CollaborationStamp::popIn(std::function<void()> done) {
  _shape->setScaleX(1.3);
  _shape->setScaleY(1.3);
  _animation = Tweens::serial({Tweens::to(_shape, {{"scaleX", 1}, {"scaleY", 1}}, 0.6, Easing::elasticOut),
                               Tweens::func([done = std::move(done)] {
                                 if (done) done();
                               })});
  _animation->play();
}

void CollaborationStamp::began() {
  auto collaboration = Vesk::model().collaboration();
  // The canvas sizes its drag frame from these two when the touch-begin event arrives, so they are
  // set first. The cast drops the fraction.
  collaboration->patternWidth = static_cast<std::int32_t>(_shape->width());
  collaboration->patternHeight = static_cast<std::int32_t>(_shape->height());
  collaboration->dispatch("collaboration_pattern_touch_begin");
  collaboration->matrix = transformationMatrix();
  collaboration->dispatch("collaboration_pattern_update_transform");
  if (auto* container = parent()) container->setChildIndex(this, container->numChildren() - 1);
  // A snap still running from the last release would go on pulling the stamp away from the finger.
  stopFitting();
}

void CollaborationStamp::moved() {
  auto collaboration = Vesk::model().collaboration();
  collaboration->matrix = transformationMatrix();
  updateAreaFlags();
  collaboration->dispatch("collaboration_pattern_update_transform");
}

void CollaborationStamp::ended() {
  auto collaboration = Vesk::model().collaboration();
  collaboration->dispatch("collaboration_pattern_touch_end");
  collaboration->matrix = transformationMatrix();
  // fit() decides on deletion from the flag set here, so this has to come first.
  updateAreaFlags();
  collaboration->dispatch("collaboration_pattern_update_transform");
  fit();
}

void CollaborationStamp::fit() {
  auto* container = parent();
  if (!container) return;
  const double scale = scaleX(), rot = rotation();
  const Rectangle box = getBounds(container);
  const Point boxCentre(box.x + box.width / 2, box.y + box.height / 2);
  // Checked before the control type, so deletion also works for a stamp whose type has no snap
  // rule below.
  if (Vesk::model().collaboration()->isDeleteArea()) {
    playDelete();
    return;
  }
  const Point centre = _origin ? *_origin : boxCentre;
  runtime::tween::Values target;
  if (_userControlType == "00") {
    const Matrix m = limitTransform(transformationMatrix(), scale, rot, centre, _minScale, _maxScale, _minDeg, _maxDeg);
    const double s = std::hypot(m.a, m.b);
    target = {{"x", m.tx}, {"y", m.ty}, {"scaleX", s}, {"scaleY", s},
              {"rotation", std::atan2(m.b, m.a) * 180 / std::numbers::pi}};
  } else if (_userControlType == "01" || _userControlType == "02") {
    target = {{"x", lensX(boxCentre.x)}, {"y", 0}, {"scaleX", 1}, {"scaleY", 1}, {"rotation", 0}};
  } else {
    // Any other control type leaves the stamp where it was dropped, and no fit event follows.
    return;
  }
  _fitting = Tweens::serial({Tweens::to(*this, target, FIT_SECONDS, Easing::cubicOut), Tweens::func([this] { fitted(); })});
  _fitting->play();
}

void CollaborationStamp::fitted() {
  updateAreaFlags();
  Vesk::model().collaboration()->dispatch("collaboration_pattern_fit");
}

void CollaborationStamp::playDelete() {
  // Besides ending the touches, this marks the stamp as being thrown away: the canvas's
  // hidePadding() hides untouchable stamps.
  setTouchable(false);
  _animation = Tweens::serial(
      {Tweens::parallel({Tweens::to(_shape, {{"scaleX", 0}, {"scaleY", 0}}, 0.5, Easing::backIn),
                         Tweens::delay(Tweens::to(_shape, {{"rotation", 360}}, 0.4, Easing::cubicIn), 0.1)}),
       Tweens::func([this] { burst(); }), Tweens::wait(0.4), Tweens::func([this] {
         if (_burst) _burst->removeFromParent();
         _burst.reset();
         // Kept alive until the events are out: the canvas drops it on "delete".
         auto self = shared_from_this();
         auto collaboration = Vesk::model().collaboration();
         // Cleared before the events go out, so listeners don't read the flags of a stamp that is
         // leaving.
         collaboration->setIsOutsideArea(false);
         collaboration->setIsDeleteArea(false);
         dispatchEventWith(DELETE);
         collaboration->dispatch(STAMP_DELETED);
       })});
  _animation->play();
}

void CollaborationStamp::burst() {
  auto stage = Vesk::stage();
  if (!stage) return;
  _burst = runtime::artwork::ArtworkLibrary::instance().create("DeleteStampEffectAsset");
  // The shape's 0,0 is the image centre. The clip is a child of the stage, not of the stamp, so it
  // has to be removed separately, at the end of the animation or in dispose().
  const auto at = _shape->localToGlobal({0, 0});
  _burst->setPosition(at.x, at.y);
  _burst->setScale(Vesk::contentScale() * 0.5);
  _burst->setTouchable(false);
  stage->addChild(_burst);
  _burst->gotoAndPlay(1);
}

void CollaborationStamp::stopFitting() {
  if (_fitting) _fitting->stop();
  _fitting.reset();
}

void CollaborationStamp::dispose() {
  stopFitting();
  if (_animation) _animation->stop();
  _animation.reset();
  if (_burst) _burst->removeFromParent();
  _burst.reset();
  MultiDraggable::dispose();
}

}  // namespace vesk::display::custom::sunglass::stamp
