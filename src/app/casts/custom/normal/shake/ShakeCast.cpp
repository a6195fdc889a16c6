/*
 * Draws the filter model's bitmap into the working print when OK is pressed or a 3D preview is
 * triggered. Edit types other than TYPE_TAGMIX also get a dial, which fades out as the 3D view
 * starts to show and back in once it has hidden. The shared canvas is started as the last step of
 * entering and stopped before the dial and the base class leave. Subscriptions made in create()
 * are undone by unsubscribe(), with _listening recording whether there are any.
 */
#include "app/casts/custom/normal/shake/ShakeCast.h"

#include "app/Vesk.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/PreviewCanvasSprite.h"
#include "app/display/custom/normal/shake/ShakeCanvasSprite.h"
#include "app/display/custom/normal/shake/ShakeControllSprite.h"
#include "app/display/tutorial/EffectTutorial.h"
#include "app/events/CustomEvent.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/Wait.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditType.h"
#include "app/models/custom/normal/FilterModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::custom::normal::shake {

using display::custom::normal::shake::ShakeCanvasSprite;
using display::custom::normal::shake::ShakeControllSprite;
using framework::command::Func;
using framework::command::list::SerialList;
using models::custom::CustomModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

ShakeCast::ShakeCast() {
  _composeHandler = framework::models::makeHandler([this] { compose(); });
  _showHandler = framework::models::makeHandler([this] {
    // The 3D view events are subscribed to even when no dial was made, so both fades check for it.
    if (_dial) Tweens::to(_dial, {{"alpha", 0}}, 0.2, Easing::cubicIn)->play();
  });
  _hideHandler = framework::models::makeHandler([this] {
    if (_dial) Tweens::to(_dial, {{"alpha", 1}}, 0.2, Easing::cubicOut)->play();
  });
}

ShakeCast::~ShakeCast() { unsubscribe(); }

// The limit itself counts as narrow: 768 by 1024 is exactly 0.75 and gives 1, while 800 by 1000 is
// 0.8 and gives 0.65.
double ShakeCast::dialScale() { return Vesk::stageWidth() / Vesk::stageHeight() > 0.75 ? 0.65 : 1; }

void ShakeCast::create() {
  VeskCast::create();
  auto custom = Vesk::model().custom();
  custom->add(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  custom->view3d()->add(events::View3dEvent::SHOW_ANIMATION_START, _showHandler);
  custom->view3d()->add(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _hideHandler);
  _listening = true;
  // A shaken strength ("tagmix") has no dial and so no dial tutorial.
  const bool shaken = custom->editType().value_or("") == models::custom::EditType::TYPE_TAGMIX;
  if (!shaken) {
    _dial = std::make_shared<ShakeControllSprite>();
    double y = Vesk::stageHeight() - 150;
    const double scale = dialScale();
    // A reduced dial sits 50 lower. On a stage 1000 high, y is 850 at full scale and 900 at 0.65.
    // The tutorial gets the same y and scale, so it matches the dial.
    if (scale != 1) y += 50;
    _dial->setPosition(static_cast<int>(Vesk::stageWidth() / 2), y);
    _dial->setScale(scale);
    std::make_shared<display::tutorial::EffectTutorial>(y, scale)->appendToStage();
  }
  onTrigerdBack = [] {
    auto custom = Vesk::model().custom();
    // An open 3D view takes the back press for itself; the screen is left only when the view is
    // already hidden.
    if (custom->view3d()->isShowing()) {
      custom->view3d()->hide();
      custom->setState(CustomModel::STATE_STANDBY);
    } else {
      Vesk::manager()->gotoHistoryBack();
    }
  };
  onTrigerdOk = [this] {
    // A second press while the scene is already changing would compose and commit again.
    if (Vesk::manager()->isTransition()) return;
    compose();
    auto custom = Vesk::model().custom();
    // Must follow compose(), because it commits the edit data that compose() has just drawn.
    custom->drawEditDataToFixData();
    const bool shaken = custom->editType().value_or("") == models::custom::EditType::TYPE_TAGMIX;
    // A shaken effect goes to the preview, the others straight to the part index.
    std::make_shared<framework::command::Goto>(Vesk::manager(), shaken ? "menu/part/preview" : "menu/part/index")
        ->execute();
  };
}

void ShakeCast::compose() {
  ShakeCanvasSprite::getInstance()->flush();
  auto custom = Vesk::model().custom();
  auto filter = custom->filter();
  // The text route needs both bitmaps; if either is unset, the filter's result is drawn as an
  // ordinary image. It is drawn at scale 1, with no contentToOutputScale() as on the pattern and
  // photo screens.
  if (filter->textRefrectBaseBitmapData && filter->textRefrectBitmapData)
    custom->drawBitmapDataForEffectText(*filter->bitmapData(), *filter->textRefrectBitmapData);
  else
    custom->drawBitmapData(*filter->bitmapData(), 1);
}

void ShakeCast::unsubscribe() {
  // Both destroy() and the destructor call this. The flag makes the second call return at once,
  // and keeps a cast that was never created from touching the models.
  if (!_listening) return;
  _listening = false;
  auto custom = Vesk::model().custom();
  custom->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  custom->view3d()->remove(events::View3dEvent::SHOW_ANIMATION_START, _showHandler);
  custom->view3d()->remove(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _hideHandler);
}

void ShakeCast::destroy() {
  unsubscribe();
  VeskCast::destroy();
  _dial.reset();
}

framework::command::CommandPtr ShakeCast::atAddedCommand() {
  // Captured by value, so the step does not depend on _dial, which destroy() resets. It is null
  // for TYPE_TAGMIX.
  auto dial = _dial;
  return std::make_shared<SerialList>(VeskCast::atAddedCommand(), std::make_shared<Func>([] {
                                        const auto& preview = display::custom::PreviewCanvasSprite::getInstance();
                                        // A preview canvas still attached would stay on display
                                        // together with the shake canvas.
                                        if (preview && preview->parent()) preview->removeFromParent();
                                        Vesk::customContainer()->addChildAt(ShakeCanvasSprite::getInstance(), 0);
                                      }),
                                      std::make_shared<Func>([dial] {
                                        if (dial) Vesk::customUserInterfaceContainer()->addChild(dial);
                                      }),
                                      std::make_shared<Func>([] { ShakeCanvasSprite::getInstance()->start(); }));
}

framework::command::CommandPtr ShakeCast::atRemovedCommand() {
  auto list = std::make_shared<SerialList>();
  // The state is read while the list is built. Standby is restored ahead of the other steps, with
  // 0.2 seconds before the canvas stops.
  if (Vesk::model().custom()->state() != CustomModel::STATE_STANDBY) {
    list->addCommands(std::make_shared<Func>([] { Vesk::model().custom()->setState(CustomModel::STATE_STANDBY); }),
                      std::make_shared<framework::command::Wait>(0.2));
  }
  auto dial = _dial;
  list->addCommands(std::make_shared<Func>([] { ShakeCanvasSprite::getInstance()->stop(); }),
                    std::make_shared<Func>([dial] {
                      if (dial) dial->removeFromParent();
                    }),
                    VeskCast::atRemovedCommand());
  return list;
}

}  // namespace vesk::casts::custom::normal::shake
