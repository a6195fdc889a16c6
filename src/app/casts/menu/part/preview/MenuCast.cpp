/*
 * Builds a bar with three buttons that grow in when the cast is added and shrink away when it is
 * removed. create() makes the background and the buttons but attaches nothing; atAddedCommand()
 * attaches them and returns the growing animation, so create() has to run first. A tap goes
 * through one shared lambda to whichever of the three public callbacks belongs to the button's
 * index.
 */
#include "app/casts/menu/part/preview/MenuCast.h"

#include "app/Vesk.h"
#include "app/assets/PngCustomAsset.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/command/list/SerialList.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::menu::part::preview {

using framework::command::CommandPtr;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
constexpr const char* TEXTURES[3] = {"custom_preview_btn_reset", "custom_preview_btn_save", "custom_preview_btn_share"};
constexpr double BUTTON_X[3] = {256, 547, 833};
}  // namespace

MenuCast::MenuCast(bool shareEnabled) : _shareEnabled(shareEnabled) {
  // The bar leaves back to the screen's cast.
  onTrigerdBack = [] {};
}

void MenuCast::create() {
  VeskCast::create();
  _background = std::make_shared<runtime::display::Quad>(Vesk::stageWidth(), HEIGHT, 0x262626);
  for (int i = 0; i < 3; ++i) {
    auto texture = assets::PngCustomAsset::getTextureByName(TEXTURES[i]);
    auto button = std::make_shared<framework::display::CastButton>(texture);
    button->setPivotX(button->width() / 2);
    button->setPivotY(button->height() / 2);
    button->setPosition(BUTTON_X[i], 142);
    // Scale 0 is the start of the tween in atAddedCommand(), so the buttons are invisible until it
    // runs.
    button->setScale(0);
    // The callback is looked up at the tap, so the owner may set or clear it after create(); an
    // empty one is ignored.
    button->onTriggered = [this, i](framework::display::CastButton&) {
      const auto& handler = i == 0 ? onReset : i == 1 ? onSave : onShare;
      if (i == 2 && !_shareEnabled) return;
      if (handler) handler();
    };
    _buttons[i] = button;
  }
  if (!_shareEnabled) {
    _buttons[2]->setAlpha(SHARE_DIMMED_ALPHA);
    _buttons[2]->setTouchable(false);
  }
}

CommandPtr MenuCast::atAddedCommand() {
  auto list = std::make_shared<framework::command::list::SerialList>();
  list->addCommands(VeskCast::atAddedCommand());
  addChild(_background);
  std::vector<runtime::tween::TweenPtr> grow;
  for (int i = 0; i < 3; ++i) {
    addChild(_buttons[i]);
    // The delays are 0.1, 0.2 and 0.3 s, so the buttons open from left to right and the last one
    // finishes 1.1 s into the group.
    grow.push_back(Tweens::delay(Tweens::to(_buttons[i], {{"scale", 1}}, 0.8, Easing::expoOut), 0.1 * (i + 1)));
  }
  list->addCommands(
      std::make_shared<framework::command::PlayTween>(Tweens::wait(0.1), Tweens::parallel(std::move(grow))));
  return list;
}

CommandPtr MenuCast::atRemovedCommand() {
  auto list = std::make_shared<framework::command::list::SerialList>();
  list->addCommands(VeskCast::atRemovedCommand());
  std::vector<runtime::tween::TweenPtr> shrink;
  for (int i = 0; i < 3; ++i)
    shrink.push_back(Tweens::delay(Tweens::to(_buttons[i], {{"scale", 0}}, 0.4, Easing::expoIn), 0.04 * (i + 1)));
  // The shared pointer keeps the cast alive until the closing function has detached the children.
  auto self = sharedAs<MenuCast>();
  list->addCommands(std::make_shared<framework::command::PlayTween>(Tweens::parallel(std::move(shrink)),
                                                                    Tweens::func([self] { self->removeChildren(); })));
  return list;
}

void MenuCast::destroy() {
  // The lambdas hold a bare this, so they are dropped here. The null test covers a destroy()
  // without a create().
  for (auto& b : _buttons)
    if (b) b->onTriggered = nullptr;
  removeChildren();
  VeskCast::destroy();
}

}  // namespace vesk::casts::menu::part::preview
