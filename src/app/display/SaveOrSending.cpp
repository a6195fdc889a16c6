/*
 * Keeps one shared overlay that blocks the app while work is under way and shows progress by
 * stepping artwork frames. show() picks the artwork and puts the overlay on the stage, which fires
 * addedToStage() for the entrance; next() steps the frame and hide() fades everything out. The
 * modal state in the global model is set by show() but cleared by the last step of the fade in
 * hide(). A show() during that fade stops it, so the overlay stays up and stays modal.
 */
#include "app/display/SaveOrSending.h"

#include "app/Vesk.h"
#include "app/events/VeskEvent.h"
#include "app/models/GlobalModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display {

using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
std::shared_ptr<SaveOrSending>& instance() {
  static std::shared_ptr<SaveOrSending> overlay;
  return overlay;
}
}  // namespace

std::shared_ptr<SaveOrSending> SaveOrSending::getInstance() {
  auto& overlay = instance();
  if (!overlay) overlay = std::make_shared<SaveOrSending>();
  return overlay;
}

// The animation is stopped before the overlay is dropped, so the last step of a running hide()
// cannot follow later.
void SaveOrSending::resetInstance() {
  auto& overlay = instance();
  if (!overlay) return;
  overlay->stopAnimation();
  overlay->removeFromParent();
  overlay.reset();
}

SaveOrSending::SaveOrSending() {
  setAlpha(0);
  setVisible(false);
  _addedToStage = runtime::events::makeListener([this](runtime::events::Event&) { addedToStage(); });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedToStage);
}

void SaveOrSending::addedToStage() {
  auto* stage = this->stage();
  // Drawn on the first add, because the size comes from the stage, and put at index 0 to lie under
  // the artwork. A status bar of 20 at scale 2 gives a top of 40, so a stage 1000 high gets a quad
  // 960 high.
  if (!_dimDrawn) {
    const double top = Vesk::statusBarHeight() * Vesk::contentScale();
    _dim = std::make_shared<runtime::display::Quad>(stage->stageWidth(), stage->stageHeight() - top, 0x000000);
    _dim->setY(top);
    _dim->setAlpha(0.5);
    addChildAt(_dim, 0);
    _dimDrawn = true;
  }
  if (!_clip) return;
  if (_clipAnimation) _clipAnimation->stop();
  _clip->setY(stage->stageHeight());
  _clip->setAlpha(0);
  _clipAnimation = Tweens::parallel({
      Tweens::to(_clip, {{"y", stage->stageHeight() / 2}}, 0.6, Easing::expoOut),
      Tweens::to(_clip, {{"alpha", 1}}, 0.6, Easing::sineOut),
  });
  _clipAnimation->play();
}

void SaveOrSending::stopAnimation() {
  if (_animation) _animation->stop();
  _animation.reset();
}

void SaveOrSending::show(const std::string& kind) {
  auto self = getInstance();
  auto stage = Vesk::stage();
  if (!stage) throw std::logic_error("SaveOrSending: no overlay stage");
  self->stopAnimation();
  if (self->_clipAnimation) self->_clipAnimation->stop();
  if (self->_clip) self->_clip->removeFromParent();
  self->_clip = runtime::artwork::ArtworkLibrary::instance().create(kind == SEND ? "SendingAsset" : "SavingAsset");
  self->_clip->gotoAndStop(1);
  self->_clip->setScale(Vesk::contentScale());
  self->_clip->setX(stage->stageWidth() / 2);
  self->_clip->setY(stage->stageHeight() / 2);
  self->_clip->setBlendMode(runtime::bitmap::BlendMode::Layer);
  self->addChild(self->_clip);
  self->setVisible(true);
  // Shown again while shown: the entrance plays again.
  if (self->parent()) self->removeFromParent();
  // The artwork must be in place by now: adding the overlay runs addedToStage(), which animates
  // what _clip holds and overrides the y set above.
  stage->addChild(self);
  self->_animation = Tweens::to(self, {{"alpha", 1}}, 0.4, Easing::sineOut);
  self->_animation->play();
  auto& model = Vesk::model();
  model.setIsModalShowing(true, self.get());
  model.dispatch(events::VeskEvent::UPDATE_TOUCH_ENABLED);
}

void SaveOrSending::next() {
  auto self = getInstance();
  auto& clip = self->_clip;
  if (!clip) return;
  // Frames count from 1: with three of them, calls after show() give 2, 3, 1.
  if (clip->currentFrame() >= clip->totalFrames())
    clip->gotoAndStop(1);
  else
    clip->gotoAndStop(clip->currentFrame() + 1);
  runtime::core::Log::debug(std::to_string(clip->currentFrame()) + " / " + std::to_string(clip->totalFrames()));
}

void SaveOrSending::hide() {
  auto self = getInstance();
  self->stopAnimation();
  // A strong pointer in the closure would tie the overlay and its own _animation into an ownership
  // cycle.
  std::weak_ptr<SaveOrSending> weak = self;
  std::vector<runtime::tween::TweenPtr> parts{Tweens::to(self, {{"alpha", 0}}, 0.4, Easing::sineIn)};
  if (self->_clip) {
    if (self->_clipAnimation) self->_clipAnimation->stop();
    // On a stage 1000 high the artwork sinks from 500 to 700 while it fades.
    const double bottom = (self->stage() ? self->stage()->stageHeight() : Vesk::stage()->stageHeight()) * 0.7;
    parts.push_back(Tweens::to(self->_clip, {{"alpha", 0}, {"y", bottom}}, 0.4, Easing::expoIn));
  }
  self->_animation = Tweens::serial({
      Tweens::parallel(parts),
      Tweens::func([weak] {
        auto overlay = weak.lock();
        if (!overlay) return;
        overlay->setVisible(false);
        overlay->removeFromParent();
        auto& model = Vesk::model();
        model.setIsModalShowing(false, overlay.get());
        model.dispatch(events::VeskEvent::UPDATE_TOUCH_ENABLED);
      }),
  });
  self->_animation->play();
}

}  // namespace vesk::display
