/*
 * Keeps one shared stamp canvas, made on first request, and answers the paint canvas's questions
 * about mode and blocked input from the models at the moment of asking.
 */
#include "app/display/custom/normal/stamp/StampCanvasSprite.h"

#include "app/Vesk.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/StampModel.h"

namespace vesk::display::custom::normal::stamp {

namespace {
std::shared_ptr<StampCanvasSprite>& instance() {
  static std::shared_ptr<StampCanvasSprite> s;
  return s;
}
}  // namespace

std::shared_ptr<StampCanvasSprite> StampCanvasSprite::getInstance() {
  if (!instance()) instance() = std::make_shared<StampCanvasSprite>();
  return instance();
}

// The next getInstance makes a new canvas, so a pointer held from before this call no longer names
// the shared one.
void StampCanvasSprite::resetInstance() {
  if (auto& s = instance()) s->removeFromParent();
  instance().reset();
}

std::string StampCanvasSprite::currentMode() const { return Vesk::model().custom()->stamp()->mode(); }

bool StampCanvasSprite::pressBlocked() const {
  return Vesk::model().isTutorialShowing || Vesk::model().custom()->panelShowing();
}

// An open panel holds back presses only; moves go on.
bool StampCanvasSprite::moveBlocked() const { return Vesk::model().isTutorialShowing; }

}  // namespace vesk::display::custom::normal::stamp
