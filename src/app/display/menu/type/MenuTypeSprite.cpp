/*
 * Shows the four tool choices, switches some off by the current rules, and turns a click into an
 * edit type and a change of screen. Each arrival on the stage raises the visit count, builds the
 * artwork if it is the first, then applies the rules again. A click stores the edit type at once
 * but navigates only after the button's flash, and the visit count lets that late step tell
 * whether the menu was left in between. The choice number 0 to 3 links the buttons, edit types and
 * paths, so their orders must agree.
 */
#include "app/display/menu/type/MenuTypeSprite.h"

#include <filesystem>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/display/ScrollHelper.h"
#include "app/display/tutorial/TypeTutorial.h"
#include "app/framework/command/Goto.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/order/OrderModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/services/HostServices.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::menu::type {

using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {

constexpr const char* EDIT_TYPES[4] = {"paint", "pattern", "photo", "text"};
constexpr const char* PATHS[4] = {"custom/paint", "shopping/pattern_list", "custom/photo", "custom/text"};
// The artwork of choices 0, 2 and 3. Choice 1, the patterns, is left out because it stays open
// under the group rule.
constexpr const char* GROUP_DIMMED[9] = {"_paintIcon", "_paintLabel", "_textField0", "_photoIcon", "_photoLabel",
                                         "_textField2", "_textIcon",   "_textLabel",  "_textField3"};
constexpr const char* PHOTO_ITEMS[3] = {"_photoIcon", "_photoLabel", "_textField2"};

}  // namespace

MenuTypeSprite::MenuTypeSprite() {
  _stageListener = runtime::events::makeListener([this](runtime::events::Event&) {
    // The count goes up on every arrival, so a flash begun in an earlier showing no longer
    // matches. Building comes before the rules, which need the artwork and buttons.
    ++_visit;
    if (!_built) build();
    applyRules();
  });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _stageListener);
}

MenuTypeSprite::~MenuTypeSprite() {
  if (_scroll) _scroll->dispose();
}

const char* MenuTypeSprite::editTypeOf(int choice) { return EDIT_TYPES[choice]; }
const char* MenuTypeSprite::pathOf(int choice) { return PATHS[choice]; }

// True only when a set is selected and its pattern tool is not enabled. With no collaboration
// model or no selected set, no choice is restricted by this rule.
bool MenuTypeSprite::groupRuleHolds() {
  auto collaboration = Vesk::model().collaboration();
  auto set = collaboration ? collaboration->selectedPsGroupData() : nullptr;
  return set && !set->patternToolEnabled();
}

bool MenuTypeSprite::cameraRollSupported() {
  auto roll = runtime::services::HostServices::current().cameraRoll;
  return roll && roll->supportsBrowseForImage();
}

bool MenuTypeSprite::hasPatternNew() {
  auto order = Vesk::model().order();
  const std::string dir = order->webviewDir();
  // With an empty directory the path would shrink to the domain's own "tool/pattern_new", which is
  // a different place, so the answer is no.
  if (dir.empty()) return false;
  std::error_code ec;
  // The error_code overload makes a failed lookup count as absent instead of throwing while the
  // menu is being built.
  return std::filesystem::exists(std::filesystem::path(order->domain()) / dir / "tool" / "pattern_new", ec);
}

void MenuTypeSprite::build() {
  _built = true;
  tutorial::TypeTutorial().appendToStage();
  _asset = runtime::artwork::ArtworkLibrary::instance().create("TypeSelectAsset");
  _asset->setScale(Vesk::contentScale());
  const auto text = [this](const char* name, const char* id) {
    auto field = _asset->childAs<runtime::text::TextField>(name);
    field->setSelectable(false);
    // The text takes no mouse input itself, so it does not get in the way of the buttons.
    field->setMouseEnabled(false);
    field->setMultiline(true);
    field->setText(VeskStr::getStringById(id));
    Vesk::setDeviceText(*field);
  };
  text("_textField0", "027");
  if (_asset->hasChild("_pattern_new")) _asset->child("_pattern_new")->setVisible(hasPatternNew());
  text("_textField1", "029");
  text("_textField2", "030");
  text("_textField3", "031");
  text("_textField3_2", "124");
  for (int i = 0; i < 4; ++i) {
    _buttons[i] = _asset->child("_btn" + std::to_string(i));
    // The buttons are invisible hit areas. They show only during the flash in choose(), which runs
    // alpha from 1 back to 0.
    _buttons[i]->setAlpha(0);
    _clickListeners[i] = runtime::events::makeListener([this, i](runtime::events::Event&) { choose(i); });
    _buttons[i]->addEventListener(runtime::events::MouseEvent::CLICK, _clickListeners[i]);
  }
  addChild(_asset);
  setY(Vesk::headerHeight() * Vesk::contentScale());
  auto stage = Vesk::stage();
  // Without a stage the size comes from the nominal stage size times the content scale. The scroll
  // height then leaves out the scaled header, matching the y offset set above.
  const double deviceWidth = stage ? stage->stageWidth() : Vesk::stageWidth() * Vesk::contentScale();
  const double deviceHeight = stage ? stage->stageHeight() : Vesk::stageHeight() * Vesk::contentScale();
  _scroll = std::make_shared<ScrollHelper>(_asset, ScrollHelper::NONE);
  _scroll->setWidth(deviceWidth);
  _scroll->setHeight(deviceHeight - Vesk::headerHeight() * Vesk::contentScale());
}

void MenuTypeSprite::applyRules() {
  // Undoes the lock that choose() set. The menu object is kept between showings, so without this a
  // second visit would ignore clicks.
  _asset->setMouseChildren(true);
  const bool group = groupRuleHolds();
  // Both outcomes are written each time, so choices dimmed on one showing come back once the rule
  // no longer holds.
  for (const char* name : GROUP_DIMMED) _asset->child(name)->setAlpha(group ? DIMMED_ALPHA : 1);
  for (int i : {0, 2, 3}) _buttons[i]->setTouchable(!group);
  // This must follow the group rule, which may just have made button 2 touchable again. Either
  // rule alone is enough to switch photo off.
  if (!cameraRollSupported()) {
    for (const char* name : PHOTO_ITEMS) _asset->child(name)->setSaturation(0);
    // The note is appended to text that lasts as long as the menu, so without the flag it would
    // grow by one copy per showing.
    if (!_noteAdded) {
      _asset->childAs<runtime::text::TextField>("_textField2")->appendText(VeskStr::getStringById("032"));
      _noteAdded = true;
    }
    _buttons[2]->setTouchable(false);
  }
}

void MenuTypeSprite::choose(int choice) {
  auto manager = Vesk::manager();
  if (manager->isTransition()) return;
  // Locks the buttons for the length of the flash, so one showing yields one choice. The lock
  // stays on until applyRules() runs at the next showing.
  _asset->setMouseChildren(false);
  Vesk::model().custom()->setEditType(std::string(EDIT_TYPES[choice]));
  media::VeskSound::sineMiddium();
  const int visit = _visit;
  auto self = sharedAs<MenuTypeSprite>();
  std::weak_ptr<MenuTypeSprite> weak = self;
  const std::string path = PATHS[choice];
  // The delayed step holds the menu weakly and carries its own copy of the visit and path. If the
  // user goes back and returns within 0.8 seconds, the path is "menu/type" again and the menu is
  // on stage, but visit 1 no longer equals 2, so the old choice is dropped.
  Tweens::serial({Tweens::fromTo(_buttons[choice], {{"alpha", 1}}, {{"alpha", 0}}, FLASH_SECONDS, Easing::cubicOut),
                  Tweens::func([weak, visit, path] {
                    auto menu = weak.lock();
                    // Left meanwhile (header back): the choice goes nowhere.
                    auto m = Vesk::manager();
                    if (!menu || menu->_visit != visit || !menu->stage() || m->isTransition() || m->path() != "menu/type")
                      return;
                    std::make_shared<framework::command::Goto>(m, path)->execute();
                  })})
      ->play();
}

}  // namespace vesk::display::menu::type
