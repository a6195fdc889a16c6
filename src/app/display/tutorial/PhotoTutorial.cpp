#include "app/display/tutorial/PhotoTutorial.h"

#include "app/VeskStr.h"

namespace vesk::display::tutorial {

PhotoTutorial::PhotoTutorial() : PhotoTutorial(KEY, "045") {}

PhotoTutorial::PhotoTutorial(std::string key, std::string captionId)
    : AbstractTutorial(std::move(key)), _captionId(std::move(captionId)) {}

void PhotoTutorial::init() {
  AbstractTutorial::init();
  addCaption(VeskStr::getStringById(_captionId));
  addRing("CircleEffectAsset");
  _shape = Shape::Circle;
  pushOpening(0.4);
  pushTweenCommand(firstSpotlight(W() / 2, toolBarY(), aboveToolBarY()));
  pushHeaderBlock(1.6);
  pushWaitTapOrTimeoutCommand(1.2);
  pushEditorClosing(true);
  execute();
}

}  // namespace vesk::display::tutorial
