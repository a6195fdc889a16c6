/*
 * Reaching the stage reads the local terms file and either goes straight to startScenes() or waits
 * for the terms cast to call it; _gated and _started let each of these two steps run once. The
 * preview models' show and hide events switch the touch and frame listeners on and off. In
 * between, handleTouch() writes tilt, spin and scale to the active model, and previewFrame() eases
 * them frame by frame. Callbacks given to others hold a weak copy of _life, so one that fires
 * after the sprite is gone does nothing.
 */
#include "app/Document2dSprite.h"

#include <algorithm>
#include <cmath>

#include "app/Vesk.h"
#include "app/casts/terms/TermsCast.h"
#include "app/display/HeaderCast.h"
#include "app/display/ViewDeckSprite.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/debug/scenes/ScenePanel.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/common/ViewDeckModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/gallery/GalleryModel.h"
#include "app/net/VeskStorage.h"
#include "app/net/VeskStorageType.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/tween/Tweens.h"


namespace vesk {

using framework::command::AddChild;
using models::custom::view3d::View3dModel;
using runtime::events::Event;
using runtime::events::TouchEvent;
using runtime::events::TouchPhase;

Document2dSprite::Document2dSprite() {
  // The handlers below are shared with the models and the stage, which can keep them longer than
  // this sprite lives; each one tests this token before it acts.
  std::weak_ptr<int> life = _life;
  // Both previews call the same handlers. The _touchOn tests leave a second show or hide event
  // without effect, so the listeners are not added twice.
  _showCompleteHandler = framework::models::makeHandler([this, life] {
    if (!life.expired() && !_touchOn) setPreviewTouch(true);
  });
  _hideStartHandler = framework::models::makeHandler([this, life] {
    if (life.expired() || !_touchOn) return;
    setPreviewTouch(false);
    for (auto& preview : previews())
      runtime::tween::Tweens::to(*preview, {{"rotationX", 0}}, 0.2, runtime::tween::Easing::sineInOut)->play();
  });
  for (auto& preview : previews()) {
    preview->add("view3d_hide_animation_start", _hideStartHandler);
    preview->add("view3d_show_animation_complete", _showCompleteHandler);
  }
  _touchListener = runtime::events::listenerFor<TouchEvent>([this, life](TouchEvent& e) {
    if (!life.expired()) handleTouch(e);
  });
  _frameListener = runtime::events::makeListener([this, life](Event&) {
    if (!life.expired()) previewFrame();
  });
  _addedListener = runtime::events::makeListener([this, life](Event& e) {
    if (!life.expired() && e.target() == this) onAddedToStage();
  });
  addEventListener(Event::ADDED_TO_STAGE, _addedListener);
}

void Document2dSprite::dispose() {
  _termsCommand.reset();
  _headerCommand.reset();
}

Document2dSprite::~Document2dSprite() {
  for (auto& preview : previews()) {
    preview->remove("view3d_hide_animation_start", _hideStartHandler);
    preview->remove("view3d_show_animation_complete", _showCompleteHandler);
  }
  setPreviewTouch(false);
  if (auto deck = Vesk::model().viewDeck(); deck && _deckHandler) deck->remove("viewdeck_update", _deckHandler);
}

std::vector<std::shared_ptr<View3dModel>> Document2dSprite::previews() const {
  std::vector<std::shared_ptr<View3dModel>> out;
  if (auto custom = Vesk::model().custom(); custom && custom->view3d()) out.push_back(custom->view3d());
  if (auto gallery = Vesk::model().galleryModel(); gallery && gallery->view3d()) out.push_back(gallery->view3d());
  return out;
}

void Document2dSprite::onAddedToStage() {
  if (_gated) return;
  _gated = true;
  auto terms = net::VeskStorage::getLocal(net::VeskStorageType::APPLICATIONE, TERMS_FILE);
  terms->readStorage();
  // The key's presence decides, whatever its value.
  if (terms->data.is_object() && terms->data.contains("accepted")) {
    startScenes();
    return;
  }
  std::weak_ptr<int> life = _life;
  auto cast = std::make_shared<casts::terms::TermsCast>([this, life] {
    if (life.expired()) return;
    // Not kept (full disk): said once, and the app goes on for this run all the same.
    if (!casts::terms::TermsCast::writeAccepted(TERMS_FILE) && !Vesk::model().isAlertShowing)
      casts::terms::TermsCast::showNotSaved();
    startScenes();
  });
  // Kept: the cast's commands wait for its page, and a command nobody holds never completes.
  _termsCommand = std::make_shared<AddChild>(sharedAs<runtime::display::DisplayObjectContainer>(), cast);
  // The command holds this sprite as its parent: let go of it once it is done.
  _termsCommand->onComplete = [this, life] {
    if (!life.expired()) _termsCommand.reset();
  };
  _termsCommand->execute();
}

void Document2dSprite::startScenes() {
  if (_started) return;
  _started = true;
  auto manager = Vesk::manager();
  auto* stage2d = stage();
  if (stage2d) {
    stage2d->addChild(manager->content());
    // Kept weakly so that setPreviewTouch() can take the listeners off the same stage even when
    // the sprite has left it and stage() gives null, as can happen in the destructor.
    _stage2d = stage2d->sharedAs<runtime::events::EventDispatcher>();
  }
  auto panel = std::make_shared<framework::debug::scenes::ScenePanel>(manager);
  _scenePanel = panel;
  if (external::sdk::VeskSdk::debugMode && stage2d) {
    // The stage holds this listener, so a strong pointer to the stage inside it would keep the
    // stage alive through itself.
    std::weak_ptr<runtime::display::DisplayObject> weakPanel = panel;
    std::weak_ptr<runtime::display::DisplayObjectContainer> weakStage =
        stage2d->sharedAs<runtime::display::DisplayObjectContainer>();
    _keyListener = runtime::events::listenerFor<runtime::events::KeyboardEvent>(
        [weakPanel, weakStage](runtime::events::KeyboardEvent& e) {
          auto p = weakPanel.lock();
          auto s = weakStage.lock();
          if (p && s && e.keyCode() == runtime::events::Keyboard::SPACE && !p->parent()) s->addChild(p);
        });
    stage2d->addEventListener(runtime::events::KeyboardEvent::KEY_DOWN, _keyListener);
  }
  _viewDeck = std::make_shared<display::ViewDeckSprite>();
  _header = std::make_shared<display::HeaderCast>();
  std::weak_ptr<int> life = _life;
  _headerCommand = std::make_shared<AddChild>(sharedAs<runtime::display::DisplayObjectContainer>(), _header);
  _headerCommand->onComplete = [this, life] {
    if (!life.expired()) _headerCommand.reset();
  };
  _headerCommand->execute();
  _deckHandler = framework::models::makeHandler([this, life] {
    if (!life.expired()) onViewDeckUpdate();
  });
  // Bound after _viewDeck is made, because onViewDeckUpdate() uses it without a null test, and
  // before the first scene can show the deck.
  if (auto deck = Vesk::model().viewDeck()) deck->add("viewdeck_update", _deckHandler);
  manager->gotoScene("mode");
}

void Document2dSprite::onViewDeckUpdate() {
  auto deck = Vesk::model().viewDeck();
  if (!deck) return;
  if (deck->isShowing()) {
    // The deck is put on the classic stage, outside this sprite, so turning touch off here stops
    // the scenes below without reaching the deck.
    setTouchable(false);
    if (auto stage = Vesk::stage()) stage->addChild(_viewDeck);
  } else {
    setTouchable(true);
    _viewDeck->hide();
  }
}

void Document2dSprite::setPreviewTouch(bool on) {
  auto stage = _stage2d.lock();
  if (!stage && this->stage()) stage = this->stage()->sharedAs<runtime::events::EventDispatcher>();
  _touchOn = on;
  if (!stage) return;
  if (on) {
    stage->addEventListener(TouchEvent::TOUCH, _touchListener);
    stage->addEventListener(Event::ENTER_FRAME, _frameListener);
  } else {
    stage->removeEventListener(TouchEvent::TOUCH, _touchListener);
    stage->removeEventListener(Event::ENTER_FRAME, _frameListener);
  }
}

void Document2dSprite::handleTouch(const TouchEvent& event) {
  auto model = Vesk::model().active3dModel();
  if (!model) return;
  const auto moved = event.getTouches(nullptr, TouchPhase::Moved);
  // Each finger's move arrives on its own, the other fingers down marked stationary: with two
  // or more fingers down, a move of any of them is a pinch.
  std::vector<runtime::events::Touch> down;
  if (!moved.empty())
    for (const auto& t : event.touches())
      if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) down.push_back(t);
  if (down.size() < 2 && moved.size() == 1) {
    const auto& t = moved.front();
    bool control = true;
    auto custom = Vesk::model().custom();
    auto manager = Vesk::manager();
    if (custom && custom->mode() == "temple" && manager && manager->path() == "menu/part/index")
      control = t.globalY < PART_INDEX_TOUCH_LIMIT;
    if (control) {
      model->isTouch = true;
      // A sideways move sets a spin speed that previewFrame() applies, while an up or down move
      // tilts at once: 10 units to the right give a speed of -2, 30 units down lower rotationX by
      // 2.
      model->rotationYV = -(t.globalX - t.previousGlobalX) / 5;
      model->rotationX -= (t.globalY - t.previousGlobalY) / 15;
      model->updateRotate();
    }
  } else if (down.size() >= 2) {
    model->isTouch = true;
    const auto& a = down[0];
    const auto& b = down[1];
    const double d = std::hypot(a.globalX - b.globalX, a.globalY - b.globalY);
    const double d0 = std::hypot(a.previousGlobalX - b.previousGlobalX, a.previousGlobalY - b.previousGlobalY);
    // The finger distance now over the distance before: 200 growing to 220 passes 1.1. Two fingers
    // that were on one spot give d0 = 0, and that step is left out to avoid the division.
    if (d0 > 0) model->appendScale(d / d0);
  }
  // While isTouch is set, previewFrame() leaves tilt and scale where the fingers put them;
  // clearing it lets them ease back.
  if (model->isTouch && !event.touches().empty() && event.touches().front().phase == TouchPhase::Ended)
    model->isTouch = false;
}

void Document2dSprite::previewFrame() {
  auto model = Vesk::model().active3dModel();
  if (!model) return;
  // Closes 40 percent of the gap per frame: a tilt 10 off its default is 6 off after one frame and
  // 3.6 after two.
  if (!model->isTouch) model->rotationX += (model->getDefaultRotationX() - model->rotationX) * 0.4;
  model->rotationY += model->rotationYV;
  // The spin fades once the finger rests or lifts: a speed of -2 turns by -2, -1.8, -1.62 and so
  // on, about -20 in all.
  model->rotationYV *= 0.9;
  if (!model->isTouch) {
    // A scale outside the range comes back by half the gap per frame, 0.8 to 0.9 to 0.95; between
    // 1 and scaleMax it stays as the pinch left it.
    if (model->scale < 1)
      model->scale += (1 - model->scale) * 0.5;
    else if (model->scale > model->scaleMax)
      model->scale += (model->scaleMax - model->scale) * 0.5;
  }
  model->updateRotate();
}

}  // namespace vesk
