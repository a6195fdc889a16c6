/*
 * Points at the texture button, blocks the header for a while, returns to the same button without
 * a caption, then opens the pattern tool and closes.
 */
#include "app/display/tutorial/PatternTutorial.h"

#include <memory>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/normal/pattern/PatternTool.h"

namespace vesk::display::tutorial {

PatternTutorial::PatternTutorial() : AbstractTutorial(KEY) {}

void PatternTutorial::init() {
  AbstractTutorial::init();
  addCaption(VeskStr::getStringById("117"));
  addRing("CircleEffectAsset");
  _shape = Shape::Circle;
  // Kept in one value because two steps aim at it. With W() 1080 and S() 1 its x is 440.
  const Aim texture{W() / 2 - 100 * S(), toolBarY(), "_texture"};
  const double captionY = aboveToolBarY();

  pushOpening(0.4);
  pushTweenCommand(firstSpotlight(texture, captionY));
  pushWaitTapOrTimeoutCommand(1.2);
  pushHeaderBlock(1.6);
  pushWaitTapOrTimeoutCommand(1.2);
  pushTweenCommand(spotlightChange(texture, "", captionY, false));
  pushWaitTapOrTimeoutCommand(1.2);
  pushTweenCommand(fadeCaptionAndRing(0));
  // The tool opens before the closing is queued, so it is already open when the overlay goes away.
  pushFuncCommand([] { custom::normal::pattern::PatternTool::open(); });
  pushClosing();
  pushFuncCommand([] { setCustomHeaderComplete(true); });
  execute();
}

}  // namespace vesk::display::tutorial
