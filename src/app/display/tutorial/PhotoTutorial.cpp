/*
 * Queues one run of steps in init(), a caption with a circle ring round one tool bar button and
 * then the editor's closing part, and starts it with execute().
 */
#include "app/display/tutorial/PhotoTutorial.h"

#include "app/VeskStr.h"

namespace vesk::display::tutorial {

PhotoTutorial::PhotoTutorial() : PhotoTutorial(KEY, "045", "_photoButton") {}

// Key, caption id and button name are parameters, so a subclass can run the same script elsewhere.
PhotoTutorial::PhotoTutorial(std::string key, std::string captionId, std::string button)
    : AbstractTutorial(std::move(key)), _captionId(std::move(captionId)), _button(std::move(button)) {}

void PhotoTutorial::init() {
  AbstractTutorial::init();
  addCaption(VeskStr::getStringById(_captionId));
  addRing("CircleEffectAsset");
  _shape = Shape::Circle;
  pushOpening(0.4);
  pushTweenCommand(firstSpotlight({W() / 2, toolBarY(), _button}, aboveToolBarY()));
  pushHeaderBlock(1.6);
  pushWaitTapOrTimeoutCommand(1.2);
  pushEditorClosing(true);
  execute();
}

}  // namespace vesk::display::tutorial
