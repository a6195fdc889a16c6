/*
 * Plays the strength dial from its first frame to its last and back under one caption, then closes
 * and marks the custom header complete. The constructor scales the given y and size, init() places
 * the dial and queues the steps, and execute() starts them. No spotlight is used, so the dial clip
 * and the caption carry the whole lesson.
 */
#include "app/display/tutorial/EffectTutorial.h"

#include "app/VeskStr.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::tutorial {

using runtime::tween::Easing;
using runtime::tween::Tweens;

EffectTutorial::EffectTutorial(double dialY, double dialScale)
    : AbstractTutorial(KEY), _dialY(dialY * S()), _dialScale(dialScale * S()) {}

void EffectTutorial::init() {
  AbstractTutorial::init();
  _dial = runtime::artwork::ArtworkLibrary::instance().create("TutorialFilterControllAsset");
  // The dial stays hidden through the opening wait. The first tween step reveals it at frame 1.
  _dial->setAlpha(0);
  _dial->setScale(_dialScale);
  _dial->setPosition(W() / 2, _dialY);
  addClip(_dial);
  addCaption(VeskStr::getStringById("046"));
  _shape = Shape::None;
  updateMask();
  auto weak = weakAs<EffectTutorial>();
  // Taken from the clip, so the sweep covers the whole dial however many frames it has. Out, hold
  // and back take 0.6 + 0.4 + 0.6 = 1.6 seconds.
  const double last = _dial->totalFrames();

  pushWaitCommand(0.4);
  pushShowBlackCommand();
  pushTweenCommand(Tweens::serial(
      {Tweens::parallel({Tweens::func([weak] {
                           auto self = weak.lock();
                           if (!self) return;
                           self->_dial->setAlpha(1);
                           self->_dial->gotoAndStop(1);
                           self->setCaptionText(VeskStr::getStringById("046"));
                           self->caption()->setY(self->besideY());
                         }),
                         fadeBlack(0.8, 0.2), fadeCaption(1)}),
       Tweens::to(_dial, {{"frame", last}}, 0.6, Easing::cubicInOut), Tweens::wait(0.4),
       Tweens::to(_dial, {{"frame", 1}}, 0.6, Easing::cubicInOut)}));
  pushWaitTapOrTimeoutCommand(1.2);
  pushTweenCommand(Tweens::parallel({fadeCaption(0), Tweens::to(_dial, {{"alpha", 0}}, 0.2)}));
  pushClosing();
  // Queued after the closing, so the flag is raised at the end of the script and not when init()
  // returns.
  pushFuncCommand([] { setCustomHeaderComplete(true); });
  execute();
}

void EffectTutorial::dispose() {
  AbstractTutorial::dispose();
  if (_dial) _dial->removeFromParent();
}

}  // namespace vesk::display::tutorial
