/*
 * Puts the shared photo canvas and a button around the steps of ObjectToolCast. create() loads the
 * photo model's bitmap into the canvas, and the added command attaches the canvas and then the
 * button. On leaving, the inherited steps run first, then the button hides and is removed.
 * compose() draws the canvas into the print.
 */
#include "app/casts/custom/normal/photo/PhotoCast.h"

#include "app/Vesk.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/normal/photo/PhotoButton.h"
#include "app/display/custom/normal/photo/PhotoCanvasSprite.h"
#include "app/display/tutorial/PhotoTutorial.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/RemoveChild.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PhotoModel.h"

namespace vesk::casts::custom::normal::photo {

using display::custom::normal::photo::PhotoButton;
using display::custom::normal::photo::PhotoCanvasSprite;

void PhotoCast::create() {
  std::make_shared<display::tutorial::PhotoTutorial>()->appendToStage();
  ObjectToolCast::create();
  _button = std::make_shared<PhotoButton>();
  // The cast and shift put the button on a whole pixel: a stage width of 641 gives 320, not 320.5.
  _button->setPosition(static_cast<double>(static_cast<int>(Vesk::stageWidth()) >> 1), Vesk::stageHeight() - 140);
  PhotoCanvasSprite::getInstance()->setBitmapData(Vesk::model().custom()->photo()->bitmapData());
}

void PhotoCast::destroy() { ObjectToolCast::destroy(); }

void PhotoCast::compose() {
  auto canvas = PhotoCanvasSprite::getInstance();
  auto custom = Vesk::model().custom();
  // Padding left visible here would be drawn into the print along with the photo.
  canvas->hidePadding();
  custom->drawBitmapData(*canvas, custom->contentToOutputScale());
  canvas->showPadding();
}

void PhotoCast::clearTool() { Vesk::model().custom()->photo()->clear(); }

framework::command::CommandPtr PhotoCast::atAddedCommand() {
  auto canvas = PhotoCanvasSprite::getInstance();
  return std::make_shared<framework::command::list::SerialList>(
      ObjectToolCast::atAddedCommand(), std::make_shared<framework::command::Func>([canvas] {
        Vesk::customContainer()->addChildAt(canvas, 0);
      }),
      std::make_shared<framework::command::AddChild>(Vesk::customUserInterfaceContainer(), _button));
}

framework::command::CommandPtr PhotoCast::atRemovedCommand() {
  auto list = leavingSteps();
  // The button is dereferenced while the list is built, so create() must have run before.
  list->addCommands(ObjectToolCast::atRemovedCommand(), _button->getHideTween(),
                    std::make_shared<framework::command::RemoveChild>(_button));
  return list;
}

}  // namespace vesk::casts::custom::normal::photo
