#include "app/display/tutorial/PatternTutorial.h"

#include <memory>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/normal/pattern/TexturePanel.h"

namespace vesk::display::tutorial {

PatternTutorial::PatternTutorial() : AbstractTutorial(KEY) {}

void PatternTutorial::init() {
  AbstractTutorial::init();
  addCaption(VeskStr::getStringById("117"));
  addRing("CircleEffectAsset");
  _shape = Shape::Circle;
  const double x = W() / 2 - 100 * S(), y = toolBarY(), captionY = aboveToolBarY();

  pushOpening(0.4);
  pushTweenCommand(firstSpotlight(x, y, captionY));
  pushWaitTapOrTimeoutCommand(1.2);
  pushHeaderBlock(1.6);
  pushWaitTapOrTimeoutCommand(1.2);
  pushTweenCommand(spotlightChange(x, y, "", captionY, false));
  pushWaitTapOrTimeoutCommand(1.2);
  pushTweenCommand(fadeCaptionAndRing(0));
  pushFuncCommand([] {
    auto ui = Vesk::customUserInterfaceContainer();
    if (!ui) return;
    ui->addChild(std::make_shared<custom::normal::pattern::TexturePanel>(
        [](const std::string&, double) {}, std::string(), 0.0));
  });
  pushClosing();
  pushFuncCommand([] { setCustomHeaderComplete(true); });
  execute();
}

}  // namespace vesk::display::tutorial
