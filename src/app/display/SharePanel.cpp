/*
 * Runs the shared share chooser from its entrance to the scene change that follows a choice.
 * show() adds the panel to the stage, which builds the children once and plays the artwork's
 * entrance. A press on an icon stores a Goto and starts closing; cancel and a press on the dimmed
 * area close without one. The last step of hide() takes the panel off the stage, runs the stored
 * Goto and then clears the modal state, so stopping that animation also holds back these steps.
 */
#include "app/display/SharePanel.h"

#include "app/Vesk.h"
#include "app/events/VeskEvent.h"
#include "app/framework/command/Goto.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display {

using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
std::shared_ptr<SharePanel>& instance() {
  static std::shared_ptr<SharePanel> panel;
  return panel;
}

// Takes the field by reference so that it ends up null as well as stopped; a null tween is fine.
void stop(runtime::tween::TweenPtr& tween) {
  if (tween) tween->stop();
  tween.reset();
}
}  // namespace

std::shared_ptr<SharePanel> SharePanel::getInstance() {
  auto& panel = instance();
  if (!panel) panel = std::make_shared<SharePanel>();
  return panel;
}

void SharePanel::resetInstance() {
  auto& panel = instance();
  if (!panel) return;
  panel->stopAnimation();
  stop(panel->_artworkAnimation);
  stop(panel->_iconAnimation);
  // The timer's closure calls the static hide(), which would create a fresh panel through
  // getInstance() if it fired after the reset.
  stop(panel->_delayedHide);
  panel->removeFromParent();
  panel.reset();
}

SharePanel::SharePanel() : _dim(std::make_shared<runtime::display::Sprite>()) {
  setAlpha(0);
  setVisible(false);
  _addedToStage = runtime::events::makeListener([this](runtime::events::Event&) { addedToStage(); });
  _facebookPressed = runtime::events::makeListener([this](runtime::events::Event&) { choose("_facebook", "share/facebook"); });
  _twitterPressed = runtime::events::makeListener([this](runtime::events::Event&) { choose("_twitter", "share/twitter"); });
  _cancelPressed = runtime::events::makeListener([this](runtime::events::Event&) { cancel(); });
  _dimPressed = runtime::events::makeListener([this](runtime::events::Event&) { dimPressed(); });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedToStage);
}

// Needs the stage for its sizes, so it waits for the first add instead of running in the
// constructor. The artwork must have children named "_facebook", "_twitter" and "_cancel", as they
// are used at once.
void SharePanel::build() {
  if (_built) return;
  _built = true;
  auto* stage = this->stage();
  const double s = Vesk::contentScale();
  const double top = Vesk::statusBarHeight() * s;
  auto& g = _dim->graphics();
  g.beginFill(0x000000, 0.4);
  g.drawRect(0, top, stage->stageWidth(), stage->stageHeight() - top);
  g.endFill();
  _dim->addEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _dimPressed);
  addChild(_dim);

  _artwork = runtime::artwork::ArtworkLibrary::instance().create("SharePanelAsset");
  _artwork->setScale(s);
  _artwork->setX(stage->stageWidth() / 2);
  _artwork->setY(stage->stageHeight() / 2);
  _artwork->child("_facebook")->addEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _facebookPressed);
  _artwork->child("_twitter")->addEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _twitterPressed);
  auto cancelHighlight = _artwork->child("_cancel");
  // Unseen until cancel() flashes it, yet this is the child that listens for the cancel press.
  cancelHighlight->setAlpha(0);
  cancelHighlight->addEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _cancelPressed);
  addChild(_artwork);
}

void SharePanel::addedToStage() {
  build();
  auto* stage = this->stage();
  stop(_artworkAnimation);
  // Undoes the lock that choose(), cancel() or dimPressed() left from the last time.
  _artwork->setMouseChildren(true);
  _artwork->setY(stage->stageHeight());
  _artwork->setAlpha(0);
  _artworkAnimation = Tweens::parallel({
      Tweens::to(_artwork, {{"y", stage->stageHeight() / 2}}, 0.6, Easing::expoOut),
      Tweens::to(_artwork, {{"alpha", 1}}, 0.6, Easing::sineOut),
  });
  _artworkAnimation->play();
}

void SharePanel::stopAnimation() { stop(_animation); }

void SharePanel::show() {
  auto self = getInstance();
  // This also holds while the panel is still closing: such a call is ignored and the closing goes
  // on.
  if (self->stage()) return;
  auto stage = Vesk::stage();
  if (!stage) throw std::logic_error("SharePanel: no overlay stage");
  // A choice from an earlier showing must not run when this one closes.
  self->_goto.reset();
  stop(self->_delayedHide);
  self->stopAnimation();
  self->setVisible(true);
  stage->addChild(self);
  self->_animation = Tweens::delay(Tweens::to(self, {{"alpha", 1}}, 0.4, Easing::cubicOut), 0.2);
  self->_animation->play();
  auto& model = Vesk::model();
  model.setIsModalShowing(true, self.get());
  model.dispatch(events::VeskEvent::UPDATE_TOUCH_ENABLED);
}

// The artwork leaves in the first 0.3 seconds; the whole panel fades from 0.4 to 0.7 seconds. A
// repeated call stops the running close and starts it again from the current values.
void SharePanel::hide() {
  auto self = getInstance();
  self->stopAnimation();
  std::vector<runtime::tween::TweenPtr> parts{Tweens::delay(Tweens::to(self, {{"alpha", 0}}, 0.3, Easing::cubicIn), 0.4)};
  if (self->_artwork) {
    stop(self->_artworkAnimation);
    const double bottom = Vesk::stage()->stageHeight() * 0.7;
    parts.push_back(Tweens::to(self->_artwork, {{"y", bottom}}, 0.3, Easing::expoIn));
    parts.push_back(Tweens::to(self->_artwork, {{"alpha", 0}}, 0.3, Easing::sineIn));
  }
  std::weak_ptr<SharePanel> weak = self;
  self->_animation = Tweens::serial({
      Tweens::parallel(parts),
      Tweens::func([weak] {
        auto panel = weak.lock();
        if (!panel) return;
        panel->setVisible(false);
        panel->removeFromParent();
        // The scene change starts before the modal state is cleared.
        if (auto go = std::move(panel->_goto)) go->execute();
        panel->_goto.reset();
        auto& model = Vesk::model();
        model.setIsModalShowing(false, panel.get());
        model.dispatch(events::VeskEvent::UPDATE_TOUCH_ENABLED);
      }),
  });
  self->_animation->play();
}

void SharePanel::hideLater() {
  stop(_delayedHide);
  _delayedHide = Tweens::serial({Tweens::wait(0.4), Tweens::func([] { SharePanel::hide(); })});
  _delayedHide->play();
}

void SharePanel::choose(const char* which, const char* path) {
  media::VeskSound::clcikLow();
  auto icon = _artwork->child(which);
  stop(_iconAnimation);
  icon->setScale(0.5);
  _iconAnimation = Tweens::to(icon, {{"scaleX", 1}, {"scaleY", 1}}, 0.8, Easing::elasticOut);
  _iconAnimation->play();
  // One choice per showing: the icons take no more presses until the panel is next added to the
  // stage.
  _artwork->setMouseChildren(false);
  // Stored before hide(), whose last step picks it up. The hide() from the timer replaces the
  // first close before it ends, so the Goto runs once.
  _goto = std::make_shared<framework::command::Goto>(Vesk::manager(), path);
  hide();
  hideLater();
}

// No Goto is stored here, and show() cleared any old one, so the panel closes without a scene
// change.
void SharePanel::cancel() {
  media::VeskSound::clcikLow();
  auto highlight = _artwork->child("_cancel");
  stop(_iconAnimation);
  highlight->setAlpha(1);
  _iconAnimation = Tweens::to(highlight, {{"alpha", 0}}, 0.4, Easing::cubicOut);
  _iconAnimation->play();
  _artwork->setMouseChildren(false);
  hide();
}

void SharePanel::dimPressed() {
  _artwork->setMouseChildren(false);
  hideLater();
}

}  // namespace vesk::display
