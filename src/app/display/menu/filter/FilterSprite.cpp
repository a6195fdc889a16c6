/*
 * Offers three filter choices below the header and moves on to the next scene once one is picked
 * or the step is skipped. Artwork, scrolling and the skip button are set up when the sprite
 * reaches the stage and taken down when it leaves, with _shown keeping the two in pairs. choose()
 * and skip() share _decided, so the first of them to get through settles the outcome.
 */
#include "app/display/menu/filter/FilterSprite.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/display/ScrollHelper.h"
#include "app/display/tutorial/FilterTutorial.h"
#include "app/events/VeskEvent.h"
#include "app/framework/command/Goto.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/framework/utils/Error.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditType.h"
#include "app/models/custom/normal/FilterModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::menu::filter {

using models::custom::normal::FilterModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
// TYPES, TEXTS and _buttons share one index: item 1 is BLUR, labelled with string "025" and picked
// with _btn1.
constexpr const char* TYPES[3] = {FilterModel::MESH, FilterModel::BLUR, FilterModel::MOSAIC};
constexpr const char* TEXTS[3] = {"024", "025", "026"};
}  // namespace

FilterSprite::FilterSprite() {
  _clickListener = runtime::events::makeListener([this](runtime::events::Event& e) {
    // currentTarget is the object the listener sits on, so a click on something nested inside a
    // button still counts as that button.
    if (auto* target = dynamic_cast<runtime::display::DisplayObject*>(e.currentTarget())) click(*target);
  });
  _addedListener = runtime::events::makeListener([this](runtime::events::Event&) { onAdded(); });
  _removedListener = runtime::events::makeListener([this](runtime::events::Event&) { onRemoved(); });
  _skipHandler = framework::models::makeHandler([this] { skip(); });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedListener);
  addEventListener(runtime::events::Event::REMOVED_FROM_STAGE, _removedListener);
}

// Does nothing if the sprite has already left the stage, since _shown is false by then.
FilterSprite::~FilterSprite() { onRemoved(); }

// The index is not checked; it must be 0 to 2.
const char* FilterSprite::typeOf(int item) { return TYPES[item]; }

void FilterSprite::onAdded() {
  if (_shown) return;
  _shown = true;
  std::make_shared<tutorial::FilterTutorial>()->appendToStage();
  _asset = runtime::artwork::ArtworkLibrary::instance().create("FilterSelectAsset");
  _asset->setScale(Vesk::contentScale());
  for (int i = 0; i < 3; ++i) {
    auto field = _asset->childAs<runtime::text::TextField>("_textField" + std::to_string(i));
    field->setSelectable(false);
    // The captions ignore the mouse, so they cannot take clicks from the buttons.
    field->setMouseEnabled(false);
    field->setText(VeskStr::getStringById(TEXTS[i]));
    Vesk::setDeviceText(*field);
    _buttons[i] = _asset->child("_btn" + std::to_string(i));
    // The buttons stay transparent until choose() flashes the picked one.
    _buttons[i]->setAlpha(0);
    _buttons[i]->addEventListener(runtime::events::MouseEvent::CLICK, _clickListener);
  }
  addChild(_asset);
  setY(Vesk::headerHeight() * Vesk::contentScale());
  auto stage = Vesk::stage();
  // Without a stage the size comes from the content size times the content scale.
  const double deviceWidth = stage ? stage->stageWidth() : Vesk::stageWidth() * Vesk::contentScale();
  const double deviceHeight = stage ? stage->stageHeight() : Vesk::stageHeight() * Vesk::contentScale();
  // The header's share is taken off, matching setY() above: a height of 1136 with a header of 88
  // at scale 0.5 leaves 1092.
  const double viewHeight = deviceHeight - Vesk::headerHeight() * Vesk::contentScale();
  _scroll = std::make_shared<ScrollHelper>(_asset, ScrollHelper::NONE);
  _scroll->setWidth(deviceWidth);
  _scroll->setHeight(viewHeight);
  // A list that is shorter than the view has nothing to scroll to.
  if (_asset->height() < viewHeight) _scroll->setScrollEnabled(false);
  auto& model = Vesk::model();
  model.setSkipButtonEnabled(true);
  model.add(events::VeskEvent::TRIGRERD_SKIP, _skipHandler);
}

void FilterSprite::onRemoved() {
  if (!_shown) return;
  _shown = false;
  // The destructor can lead here too, so the model is checked before it is used.
  if (Vesk::modelPtr()) {
    auto& model = Vesk::model();
    model.setSkipButtonEnabled(false);
    model.remove(events::VeskEvent::TRIGRERD_SKIP, _skipHandler);
  }
  for (auto& button : _buttons)
    if (button) button->removeEventListener(runtime::events::MouseEvent::CLICK, _clickListener);
  if (_asset) _asset->removeFromParent();
  _asset.reset();
  if (_scroll) _scroll->dispose();
  _scroll.reset();
}

void FilterSprite::click(const runtime::display::DisplayObject& target) {
  for (int i = 0; i < 3; ++i)
    if (_buttons[i].get() == &target) return choose(i);
  throw framework::utils::Error(target.name());
}

void FilterSprite::choose(int item) {
  if (_decided || !_asset) return;
  _decided = true;
  media::VeskSound::sineMiddium();
  // Stored before the flash, so the type is already set when the next scene opens.
  Vesk::model().custom()->filter()->setEffectorType(TYPES[item]);
  _asset->setMouseChildren(false);
  std::weak_ptr<FilterSprite> weak = sharedAs<FilterSprite>();
  // The scene change is queued behind the flash and waits FLASH_SECONDS for it.
  Tweens::serial({Tweens::fromTo(_buttons[item], {{"alpha", 1}}, {{"alpha", 0}}, FLASH_SECONDS, Easing::cubicOut),
                  Tweens::func([weak] {
                    auto menu = weak.lock();
                    auto manager = Vesk::manager();
                    // Left meanwhile (header back): the choice goes nowhere.
                    if (!menu || !menu->stage() || !manager) return;
                    std::make_shared<framework::command::Goto>(manager, "custom/shake")->execute();
                  })})
      ->play();
}

void FilterSprite::skip() {
  if (_decided) return;
  auto manager = Vesk::manager();
  // Tested before _decided is set: a skip pressed during a transition is ignored and can be
  // pressed again later.
  if (manager && manager->isTransition()) return;
  _decided = true;
  if (_asset) _asset->setMouseChildren(false);
  auto custom = Vesk::model().custom();
  // The edit is drawn into the fixed data before leaving, even when there is no manager to change
  // the scene.
  custom->drawEditDataToFixData();
  // A missing edit type counts as an empty string, which leads to the part index unless it equals
  // TYPE_TAGMIX.
  const bool shaken = custom->editType().value_or("") == models::custom::EditType::TYPE_TAGMIX;
  if (manager)
    std::make_shared<framework::command::Goto>(manager, shaken ? "menu/part/preview" : "menu/part/index")->execute();
}

}  // namespace vesk::display::menu::filter
