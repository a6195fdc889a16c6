/*
 * Points at the first pattern, fades the pointer out, then asks the screen through the tutorial
 * bus to turn the colours, and closes.
 */
#include "app/display/tutorial/PatternTutorial2.h"

#include "app/Vesk.h"
#include "app/events/TutorialEvent.h"
#include "app/models/GlobalModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::tutorial {

using runtime::tween::Tweens;

PatternTutorial2::PatternTutorial2() : AbstractTutorial(KEY) {}

void PatternTutorial2::init() {
  AbstractTutorial::init();
  addCaption("");
  addRing("CircleEffectAsset2");
  _shape = Shape::Circle;
  _fixedRadius = true;
  const double s = S();
  // Parks the circle far off the left edge, so no hole shows before the first spotlight step.
  setCircle(-3000, 0, 105 * s);
  // The target lies 249 units below the top of a panel that rests on the bottom edge. With H()
  // 1920, a panel of 600 and scale 1, y is 1569 and the caption goes to 1139.
  const double x = W() / 2 - 392 * s, y = H() - (Vesk::panelHeight() - 249) * s;
  auto weak = weakAs<PatternTutorial2>();

  pushOpening(0.4);
  pushTweenCommand(spotlightChange({x, y, "_pattern0"}, "配色を回転", y - 430 * s, false));
  pushWaitTapOrTimeoutCommand(1.2);
  pushTweenCommand(fadeCaptionAndRing(0));
  pushFuncCommand([] {
    // Without a bus no event is sent, but the script still waits and closes as usual.
    if (auto bus = Vesk::model().tutorial()) bus->dispatch(events::TutorialEvent::PATTERN_ROTATE);
  });
  // Holds the closing back for 2.4 seconds after the event, so the turn has time to be seen.
  pushWaitCommand(2.4);
  pushClosing();
  pushFuncCommand([] { setCustomHeaderComplete(true); });
  execute();
}

}  // namespace vesk::display::tutorial
