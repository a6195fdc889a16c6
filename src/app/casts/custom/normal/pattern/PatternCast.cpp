/*
 * Connects the texture model, the shared pattern canvas and the working print. A PATTERN_UPDATE
 * event refreshes the canvas through rebuild(), while OK and the 3D preview event draw the canvas
 * into the print through compose(). OK also records the pattern for the current part before it
 * opens the effect menu, and create() takes that record off again on return from there. Listening
 * lasts from create() to destroy(), and the destructor ends it if destroy() did not.
 */
#include "app/casts/custom/normal/pattern/PatternCast.h"

#include "app/Vesk.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/display/custom/normal/pattern/PatternCanvasSprite.h"
#include "app/display/custom/normal/pattern/PatternTool.h"
#include "app/display/tutorial/PatternTutorial.h"
#include "app/events/CustomEvent.h"
#include "app/events/PatternEvent.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/Wait.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/normal/TextureModel.h"
#include "app/models/custom/view3d/View3dModel.h"

namespace vesk::casts::custom::normal::pattern {

using display::custom::normal::pattern::PatternCanvasSprite;
using display::custom::normal::pattern::PatternTool;
using framework::command::Func;
using framework::command::list::SerialList;
using models::custom::CustomModel;

// The handlers are kept as members because remove() is given the same objects as add(). They
// capture a bare this, so they must be unregistered before the cast goes away.
PatternCast::PatternCast() {
  _composeHandler = framework::models::makeHandler([this] { compose(); });
  _updateHandler = framework::models::makeHandler([this] { rebuild(); });
}

PatternCast::~PatternCast() { stopListening(); }

void PatternCast::listen() {
  // Dropping earlier registrations first keeps a repeated call from hearing each event twice.
  stopListening();
  auto custom = Vesk::model().custom();
  custom->add(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  custom->texture()->add(events::PatternEvent::PATTERN_UPDATE, _updateHandler);
  _listenedCustom = custom;
  _listenedTexture = custom->texture();
}

void PatternCast::stopListening() {
  // Uses the models that were subscribed to, not whatever Vesk::model() holds now. The resets
  // below turn a second call into a no-op.
  if (auto custom = _listenedCustom.lock()) custom->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, _composeHandler);
  if (auto texture = _listenedTexture.lock()) texture->remove(events::PatternEvent::PATTERN_UPDATE, _updateHandler);
  _listenedCustom.reset();
  _listenedTexture.reset();
}

void PatternCast::create() {
  VeskCast::create();
  std::make_shared<display::tutorial::PatternTutorial>()->appendToStage();
  auto& model = Vesk::model();
  auto custom = model.custom();
  // The OK that led to the effect menu has already recorded a pattern for this part; if it stayed,
  // the next OK would add a second one.
  if (Vesk::manager()->departurePath() == "menu/filter")
    model.collaboration()->usePsData()->removeLastCollaborationPattern(custom->editPart());
  onTrigerdOk = [this] {
    auto& m = Vesk::model();
    auto c = m.custom();
    // Leaves before anything is recorded or drawn, so an ignored press changes nothing.
    if (m.collaboration()->isTouching || c->panelShowing()) return;
    m.collaboration()->usePsData()->addCollaborationPattern(c->editPart(), c->texture()->getCollaborationId());
    compose();
    std::make_shared<framework::command::Goto>(Vesk::manager(), "menu/filter")->execute();
  };
  listen();
  rebuild();
  _tool = std::make_shared<PatternTool>();
  _tool->setPosition(Vesk::stageWidth() / 2, Vesk::stageHeight() - 75);
  // With the 3D view open, back only closes it and stays on this screen; history is left for the
  // next press.
  onTrigerdBack = [] {
    auto c = Vesk::model().custom();
    if (c->view3d()->isShowing()) {
      c->view3d()->hide();
      c->setState(CustomModel::STATE_STANDBY);
    } else {
      Vesk::manager()->gotoHistoryBack();
    }
  };
  // Every entry starts at the default fit.
  auto texture = custom->texture();
  texture->setTexturePattern(texture->texturePattern());
}

void PatternCast::rebuild() { PatternCanvasSprite::getInstance()->setBitmapData(Vesk::model().custom()->texture()->bitmapData()); }

void PatternCast::compose() {
  auto custom = Vesk::model().custom();
  auto canvas = PatternCanvasSprite::getInstance();
  // The padding is hidden just for the draw, so it shows on screen but does not end up in the
  // print.
  canvas->hidePadding();
  custom->drawBitmapData(*canvas, custom->contentToOutputScale());
  canvas->showPadding();
}

void PatternCast::destroy() {
  stopListening();
  VeskCast::destroy();
  _tool.reset();
}

framework::command::CommandPtr PatternCast::atAddedCommand() {
  return std::make_shared<SerialList>(
      VeskCast::atAddedCommand(), std::make_shared<Func>([this] {
        // Index 0 puts the canvas beneath the container's other children. It is a shared instance,
        // so its bitmap is set again once it is attached.
        Vesk::customContainer()->addChildAt(PatternCanvasSprite::getInstance(), 0);
        rebuild();
      }),
      std::make_shared<framework::command::AddChild>(Vesk::customUserInterfaceContainer(), _tool),
      std::make_shared<framework::command::Wait>(0.2));
}

framework::command::CommandPtr PatternCast::atRemovedCommand() {
  auto list = std::make_shared<SerialList>();
  auto custom = Vesk::model().custom();
  // Decided when the command is built, not when it runs. Any destination containing "menu/type"
  // drops the texture's matrix; other destinations keep it.
  if (Vesk::manager()->destinationPath().find("menu/type") != std::string::npos) custom->texture()->setMatrix(std::nullopt);
  // Returning to standby comes first and gets 0.2 seconds before the base class's leaving steps
  // begin.
  if (custom->state() != CustomModel::STATE_STANDBY) {
    list->addCommands(std::make_shared<Func>([] { Vesk::model().custom()->setState(CustomModel::STATE_STANDBY); }),
                      std::make_shared<framework::command::Wait>(0.2));
  }
  list->addCommands(VeskCast::atRemovedCommand());
  // In a serial list the hide tween ends before the tool is removed, so the animation is seen in
  // full.
  if (_tool) list->addCommands(_tool->getHideTween(), std::make_shared<framework::command::RemoveChild>(_tool));
  return list;
}

}  // namespace vesk::casts::custom::normal::pattern
