/*
 * Covers the stage with a transparent sheet and a thin progress line during a wait. One shared
 * instance is made on demand; show() puts it on the overlay stage, fades it in and marks a modal
 * as showing, and hide() fades it out, takes it off and clears the mark. Once built, it listens
 * for additions to the stage and moves itself back to the top, or just beneath an open alert.
 */
#include "app/display/Loading.h"

#include <algorithm>

#include "app/Vesk.h"
#include "app/display/VeskAlert.h"
#include "app/events/VeskEvent.h"
#include "app/models/GlobalModel.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display {

using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
std::shared_ptr<Loading>& instance() {
  static std::shared_ptr<Loading> loading;
  return loading;
}
}  // namespace

std::shared_ptr<Loading> Loading::getInstance() {
  auto& loading = instance();
  if (!loading) loading = std::make_shared<Loading>();
  return loading;
}

void Loading::resetInstance() {
  auto& loading = instance();
  if (!loading) return;
  loading->stopAnimation();
  loading->removeFromParent();
  loading.reset();
}

Loading::Loading() : _sheet(std::make_shared<runtime::display::Shape>()), _line(std::make_shared<runtime::display::Shape>()) {
  setAlpha(0);
  setVisible(false);
  // Drawing waits for the stage, because the shapes take their size from it.
  _addedToStage = runtime::events::makeListener([this](runtime::events::Event&) {
    build();
    _progress = 0;
    _line->setScaleX(0);
  });
  _anythingAdded = runtime::events::makeListener([this](runtime::events::Event& e) { keepOnTop(e); });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedToStage);
}

Loading::~Loading() {
  // The stage may be gone before this object; if it is not, its listener, which holds a raw this,
  // has to go.
  if (auto stage = _watchedStage.lock()) stage->removeEventListener(runtime::events::Event::ADDED, _anythingAdded);
}

void Loading::build() {
  // The shapes are drawn once and kept through later shows.
  if (_built) return;
  _built = true;
  auto* stage = this->stage();
  const double s = Vesk::contentScale();
  auto& sheet = _sheet->graphics();
  sheet.beginFill(0x000000, 0);
  sheet.drawRect(0, 0, stage->stageWidth(), stage->stageHeight());
  sheet.endFill();
  auto& line = _line->graphics();
  line.beginFill(Vesk::BASE_COLOR);
  line.drawRect(0, 0, stage->stageWidth(), 7 * s);
  line.endFill();
  _line->setY((Vesk::headerHeight() - 3) * s - 2);
  addChild(_sheet);
  addChild(_line);
  // Nothing added later may cover the sheet.
  stage->addEventListener(runtime::events::Event::ADDED, _anythingAdded);
  _watchedStage = stage->sharedAs<runtime::events::EventDispatcher>();
}

void Loading::keepOnTop(runtime::events::Event&) { keepOnTop(); }

// Top of the list but for an open alert: the sheet blocks what lies beneath while the alert
// above it (a retry question asked during the wait) still takes its taps.
void Loading::keepOnTop() {
  try {
    auto* p = parent();
    if (!p) return;
    const int at = p->getChildIndex(this);
    // With five children, the sheet at 1 and an alert at 4, the wanted index is 3: taking the
    // sheet out drops the alert to 3, and putting it back in lifts the alert to 4. With the sheet
    // at 4 and the alert at 2, it is 2.
    int alertAt = -1;
    for (int i = p->numChildren() - 1; i >= 0 && alertAt < 0; --i)
      if (dynamic_cast<VeskAlert*>(p->getChildAt(i).get())) alertAt = i;
    // Moving up, the alert shifts down by one as this sheet leaves its place.
    const int wanted = alertAt < 0 ? p->numChildren() - 1 : at < alertAt ? alertAt - 1 : alertAt;
    if (at != wanted) p->setChildIndex(this, wanted);
  } catch (const std::exception& e) {
    runtime::core::Log::debug(std::string("Loading: ") + e.what());
  }
}

void Loading::stopAnimation() {
  if (_animation) _animation->stop();
  _animation.reset();
}

void Loading::show() {
  auto self = getInstance();
  auto stage = Vesk::stage();
  if (!stage) throw std::logic_error("Loading: no overlay stage");
  // Stops a fade-out still running, whose last step would take the sheet off again.
  self->stopAnimation();
  self->setVisible(true);
  stage->addChild(self);
  // Shown again while on the stage, it moved without an "added" event.
  self->keepOnTop();
  setProgress(0);
  self->_animation = Tweens::to(self, {{"alpha", 1}}, 0.4, Easing::sineOut);
  self->_animation->play();
  auto& model = Vesk::model();
  // Set under this object's pointer; hide() has to clear it under the same one.
  model.setIsModalShowing(true, self.get());
  model.dispatch(events::VeskEvent::UPDATE_TOUCH_ENABLED);
}

void Loading::hide(std::function<void()> callback) {
  auto self = getInstance();
  self->stopAnimation();
  // The instance owns this tween, so a strong pointer in the callback would form a cycle.
  std::weak_ptr<Loading> weak = self;
  self->_animation = Tweens::serial({
      Tweens::to(self, {{"alpha", 0}}, 0.4, Easing::sineIn),
      Tweens::func([weak, callback = std::move(callback)] {
        auto loading = weak.lock();
        if (!loading) return;
        loading->setVisible(false);
        loading->removeFromParent();
        auto& model = Vesk::model();
        model.setIsModalShowing(false, loading.get());
        model.setTouchEnabled(true);
        model.dispatch(events::VeskEvent::UPDATE_TOUCH_ENABLED);
        // Comes last, when the sheet is off the stage and touch is back on; a fade-out stopped
        // early does not get here.
        if (callback) callback();
      }),
  });
  self->_animation->play();
}

double Loading::progress() { return getInstance()->_progress; }

void Loading::setProgress(double value) {
  auto self = getInstance();
  // Values out of range are pinned: 1.2 becomes 1, and the line spans the full width.
  self->_progress = std::clamp(value, 0.0, 1.0);
  self->_line->setScaleX(self->_progress);
}

}  // namespace vesk::display
