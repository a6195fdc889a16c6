/*
 * Shows two clickable halves of one artwork and turns a click into a design mode and the move to
 * that mode's title scene. create() puts the artwork straight on the stage, so its place and size
 * are in device pixels, while header heights are in content units and need the content scale. The
 * load list slides it in; the unload list slides it out and may then hold the way until the model
 * sends a tutorial's complete event. destroy() takes the artwork off the stage but keeps it, so
 * the next load has to set its x and alpha anew.
 */
#include "app/scenes/menu/ModeScene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/display/ViewDeckSprite.h"
#include "app/display/tutorial/SunglassTutorialSprite.h"
#include "app/display/tutorial/TutorialSprite.h"
#include "app/framework/command/InsertByFunc.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditMode.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::scenes::menu {

using framework::command::CommandPtr;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
constexpr double HALF_HEIGHT = 732;
constexpr double WIDTH = 1000;

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Without a stage the content width times the content scale stands in, so both results are in
// device pixels.
double deviceWidth() {
  auto stage = Vesk::stage();
  return stage ? stage->stageWidth() : Vesk::CONTENT_WIDTH * Vesk::contentScale();
}
}  // namespace

ModeScene::ModeScene() : VeskSceneObject("mode", "sprite", VeskStr::getStringById("135")) { _overlap = false; }

// Half of the height left under the header and the 330 units is divided by HALF_HEIGHT, then the
// width is checked. Stage 1080 x 1920, header 100, content scale 1: (1920 - 430) / 2 / 732 is
// about 1.018, and 1018 fits in 1080. On a stage 750 wide it doesn't fit, so the scale is 750 /
// 1000 = 0.75. The stage must be taller than (330 + headerHeight) * contentScale, or the result is
// zero or negative.
double ModeScene::assetScale(double stageWidth, double stageHeight, double headerHeight, double contentScale) {
  double s = (stageHeight - (330 + headerHeight) * contentScale) / 2 / HALF_HEIGHT;
  if (WIDTH * s > stageWidth) s = stageWidth / WIDTH;
  return s;
}

void ModeScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  model.setBackButtonEnabled(false);
  model.setOkButtonEnabled(false);
  model.setMenuButtonEnabled(true);
  content()->setY(Vesk::headerHeight());
  // Position and scale are worked out on the first visit only. Placing is needed on each visit,
  // because destroy() took the artwork off the stage.
  if (!_asset) makeAsset();
  placeAsset();
}

void ModeScene::makeAsset() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create("ModeAsset");
  auto stage = Vesk::stage();
  const double width = deviceWidth();
  const double height = stage ? stage->stageHeight() : Vesk::stageHeight() * Vesk::contentScale();
  _asset->setX(width / 2);
  // Content units become device pixels here: a header of 100 at content scale 2 gives (100 + 110)
  // * 2 = 420.
  _asset->setY((Vesk::headerHeight() + 110) * Vesk::contentScale());
  _asset->setScale(assetScale(width, height, Vesk::headerHeight(), Vesk::contentScale()));
  auto normal = _asset->child("_normal");
  auto sunglass = _asset->child("_sunglass");
  // Each listener is held by the clip it names, so it names it weakly: a strong reference
  // would keep the clip, its artwork and their images alive after the scene has gone.
  std::weak_ptr<runtime::display::DisplayObject> weakNormal = normal, weakSunglass = sunglass;
  _normalListener = runtime::events::makeListener([this, weakNormal](runtime::events::Event&) {
    if (auto part = weakNormal.lock()) clickHandler(part, false);
  });
  _sunglassListener = runtime::events::makeListener([this, weakSunglass](runtime::events::Event&) {
    if (auto part = weakSunglass.lock()) clickHandler(part, true);
  });
  normal->addEventListener(runtime::events::MouseEvent::CLICK, _normalListener);
  sunglass->addEventListener(runtime::events::MouseEvent::CLICK, _sunglassListener);
}

void ModeScene::placeAsset() {
  auto stage = Vesk::stage();
  if (!stage) return;
  // With the deck at index 3 the artwork goes in at 2, which moves the old child 2 to 3 and the
  // deck to 4. The loop has to end there, since the insert shifts the indexes it counts by.
  for (int i = 0; i < stage->numChildren(); ++i) {
    if (std::dynamic_pointer_cast<display::ViewDeckSprite>(stage->getChildAt(i))) {
      // Beneath the child just under the view deck; at the bottom when the deck is the first.
      stage->addChildAt(_asset, std::max(i - 1, 0));
      return;
    }
  }
  // No view deck on the stage: the artwork goes on top.
  stage->addChild(_asset);
}

// The flash from brightness 2 to 0 is started and not waited for, so it runs on beside the scene
// change. The mode is set before gotoScene(), so the next scene finds the choice already made.
void ModeScene::clickHandler(const std::shared_ptr<runtime::display::DisplayObject>& part, bool sunglass) {
  media::VeskSound::sineHigh();
  Tweens::fromTo(part, {{"brightness", 2}}, {{"brightness", 0}}, 1.2, Easing::cubicOut)->play();
  auto custom = Vesk::model().custom();
  // Without a custom model the choice isn't stored, but the scene still changes.
  if (custom) custom->setMode(sunglass ? models::custom::EditMode::SUNGLASS : models::custom::EditMode::TEMPLE);
  Vesk::manager()->gotoScene(sunglass ? "sunglass_title" : "title");
}

CommandPtr ModeScene::atSceneLoadCommand() {
  auto list = std::make_shared<framework::command::list::SerialList>();
  list->addCommands(VeskSceneObject::atSceneLoadCommand());
  auto asset = _asset;
  const double width = deviceWidth();
  const bool back = Vesk::manager()->fromHistoryBack();
  // Going back in history brings the artwork in from the left, otherwise it comes from the right:
  // on a width of 1080 it starts at -1080 or 1080 and ends at 540. The fade starts 0.1 late and
  // lasts 0.3, so it ends together with the 0.4 slide. Clicks on the halves stay off until both
  // are done.
  list->addCommands(std::make_shared<framework::command::PlayTween>(
      Tweens::func([asset, width, back] {
        asset->setMouseChildren(false);
        asset->setX(back ? -width : width);
        asset->setAlpha(0);
      }),
      Tweens::parallel({Tweens::delay(Tweens::to(asset, {{"alpha", 1}}, 0.3, Easing::sineOut), 0.1),
                        Tweens::to(asset, {{"x", width / 2}}, 0.4, Easing::cubicOut)}),
      Tweens::func([asset] { asset->setMouseChildren(true); })));
  return list;
}

CommandPtr ModeScene::atSceneUnloadCommand() {
  auto list = std::make_shared<framework::command::list::SerialList>();
  auto asset = _asset;
  const double width = deviceWidth();
  // Clicks go off first, so a second choice can't be made during the slide; the last step of the
  // next load turns them on again. The slide ends at -width / 2, one full width left of the
  // resting place: from 540 to -540 on a width of 1080.
  list->addCommands(std::make_shared<framework::command::PlayTween>(
      Tweens::func([asset] { asset->setMouseChildren(false); }), Tweens::wait(0.2),
      Tweens::parallel({Tweens::to(asset, {{"alpha", 0}}, 0.2, Easing::cubicIn),
                        Tweens::to(asset, {{"x", -width / 2}}, 0.3, Easing::cubicIn)}),
      Tweens::wait(0.1)));
  // Handed over as a function, so that the destination and the visited state are looked up when
  // this step comes and not when the list is built.
  list->addCommands(std::make_shared<framework::command::InsertByFunc>([this] { return tutorialCommand(); }));
  list->addCommands(VeskSceneObject::atSceneUnloadCommand());
  return list;
}

// Gives null when the destination is neither title scene or its tutorial was already visited, and
// then nothing holds the way. The tutorial's callback holds the model weakly, so a close after the
// model has gone sends nothing.
CommandPtr ModeScene::tutorialCommand() {
  const std::string destination = Vesk::manager()->destinationPath();
  std::shared_ptr<display::tutorial::TutorialSprite> tutorial;
  // Must be the same event name that the tutorial's callback dispatches, or the Listen step would
  // wait for an event that doesn't come.
  const char* complete = nullptr;
  auto model = Vesk::modelPtr();
  std::weak_ptr<models::GlobalModel> weak = model;
  // "sunglass_title" holds "title" as well: it is tested first.
  if (has(destination, "sunglass_title")) {
    complete = TUTORIAL_SUNGLASSES_COMPLETE;
    tutorial = std::make_shared<display::tutorial::SunglassTutorialSprite>([weak] {
      if (auto m = weak.lock()) m->dispatch(TUTORIAL_SUNGLASSES_COMPLETE);
    });
  } else if (has(destination, "title")) {
    complete = TUTORIAL_GLASSES_COMPLETE;
    tutorial = std::make_shared<display::tutorial::TutorialSprite>([weak] {
      if (auto m = weak.lock()) m->dispatch(TUTORIAL_GLASSES_COMPLETE);
    });
  }
  if (!tutorial || tutorial->visiteld()) return nullptr;
  // Listening starts before the tutorial shows, so a close at once is heard.
  return std::make_shared<framework::command::list::SerialList>(
      std::make_shared<framework::command::InsertByFunc>([tutorial]() -> CommandPtr {
        if (auto stage = Vesk::stage()) stage->addChild(tutorial);
        return nullptr;
      }),
      std::make_shared<framework::command::Listen>(model, complete));
}

void ModeScene::destroy() {
  Vesk::model().setMenuButtonEnabled(false);
  if (_asset) _asset->removeFromParent();
  VeskSceneObject::destroy();
}

}  // namespace vesk::scenes::menu
