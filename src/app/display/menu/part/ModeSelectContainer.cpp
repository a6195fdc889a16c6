/*
 * Lays out a row of three side columns and turns a tap on one into the edit part and a move to the
 * tool menu. create() stacks rules, images and invisible buttons for the face given at
 * construction. choose() reads the face from the index model at the time of the tap instead, joins
 * it to the column's zone and stores the result before it navigates. destroy() releases all that
 * create() made, so create() has to run again before the row can be used.
 */
#include "app/display/menu/part/ModeSelectContainer.h"

#include "app/Vesk.h"
#include "app/assets/PngCustomAsset.h"
#include "app/framework/command/Goto.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/IndexModel.h"
#include "app/utils/TweenUtil.h"

namespace vesk::display::menu::part {

namespace {
constexpr const char* ZONES[3] = {"both", "left", "right"};
// Columns are 540, 270 and 270 wide. Column 1 starts at 540, so its centre is 540 + 135 = 675. The
// rules and the button textures in create() follow the same split and must change with these
// numbers.
constexpr double CENTRE[3] = {270, 675, 945};
constexpr double BUTTON_X[3] = {0, 540, 810};
}  // namespace

ModeSelectContainer::ModeSelectContainer(std::string stateType) : _stateType(std::move(stateType)) {}

void ModeSelectContainer::create() {
  const bool inner = _stateType == models::custom::normal::IndexModel::STATE_INNER_SELECT_MODE;
  const double ruleX[2] = {540, 810};
  for (int r = 0; r < 2; ++r) {
    _rules[r] = std::make_shared<runtime::display::Quad>(3, 324, 0xF0F0F0);
    _rules[r]->setX(ruleX[r]);
    addChild(_rules[r]);
  }
  for (int c = 0; c < 3; ++c) {
    auto icon = std::make_shared<runtime::display::Image>(assets::PngCustomAsset::getTextureByName(
        std::string("custom_index_symbol_") + (inner ? "inner_" : "outer_") + ZONES[c]));
    icon->setPosition(CENTRE[c] - icon->width() / 2, 160);
    auto label = std::make_shared<runtime::display::Image>(
        assets::PngCustomAsset::getTextureByName(std::string("custom_index_label_") + ZONES[c]));
    label->setPosition(CENTRE[c] - label->width() / 2, 58);
    _images[c * 2] = icon;
    _images[c * 2 + 1] = label;
    addChild(icon);
    addChild(label);
  }
  _wideTexture = runtime::display::Texture::fromColor(540, 324, Vesk::TOUCH_OVER_COLOR);
  _narrowTexture = runtime::display::Texture::fromColor(270, 324, Vesk::TOUCH_OVER_COLOR);
  // The buttons are added last so that they lie over the icons and labels and receive the touches.
  for (int c = 0; c < 3; ++c) {
    _buttons[c] = std::make_shared<framework::display::CastButton>(c == 0 ? _wideTexture : _narrowTexture);
    _buttons[c]->setX(BUTTON_X[c]);
    _buttons[c]->setAlpha(0);
    _buttons[c]->setScaleWhenDown(1);
    _buttons[c]->onTriggered = [this, c](framework::display::CastButton&) { choose(c); };
    addChild(_buttons[c]);
  }
}

void ModeSelectContainer::choose(int column) {
  utils::TweenUtil::trigerdEffect(_buttons[column]);
  auto custom = Vesk::model().custom();
  if (!custom) return;
  const bool inner = custom->index()->state() == models::custom::normal::IndexModel::STATE_INNER_SELECT_MODE;
  // The part must be stored before the move below. Column 1 on the inner face gives "inner_left".
  custom->setEditPart(std::string(inner ? "inner_" : "outer_") + ZONES[column]);
  std::make_shared<framework::command::Goto>(Vesk::manager(), "menu/type")->execute();
}

void ModeSelectContainer::destroy() {
  // The handlers hold a raw this, and button() hands the buttons out, so a button kept elsewhere
  // must not call back into a destroyed row.
  for (auto& b : _buttons)
    if (b) b->onTriggered = nullptr;
  removeChildren(0, -1, true);
  _images = {};
  _rules = {};
  _buttons = {};
  _wideTexture.reset();
  _narrowTexture.reset();
}

}  // namespace vesk::display::menu::part
