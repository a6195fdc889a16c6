/*
 * Builds a scripted walk over the text screen: the input field with an animated font clip, the
 * colour button, then the right end of the field. init() creates the clips first, queues the steps
 * with the push calls and sets them going with execute(). The steps share _fontEffect, the caption
 * and the spot, and near the end one of them dispatches TEXT_FOCUS.
 */
#include "app/display/tutorial/TextTutorial.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/events/TutorialEvent.h"
#include "app/models/GlobalModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::tutorial {

using runtime::tween::Tweens;

TextTutorial::TextTutorial() : AbstractTutorial(KEY) {}

void TextTutorial::init() {
  AbstractTutorial::init();
  const double s = S(), w = W(), h = H();
  _fontEffect = runtime::artwork::ArtworkLibrary::instance().create("FontEffectAsset");
  _fontEffect->setAlpha(0);
  _fontEffect->setScale(s);
  _fontEffect->setPosition(44 * s, h - 220 * s);
  addClip(_fontEffect);
  addCaption(VeskStr::getStringById("042"));
  addRing("CircleEffectAsset");
  // The queued steps run after init() has returned, so they hold the tutorial weakly: they don't
  // keep it alive, and do nothing once it is gone.
  auto weak = weakAs<TextTutorial>();
  auto hideFont = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->_fontEffect->setAlpha(0);
    self->_fontEffect->stop();
  };

  pushWaitCommand(0.4);
  // Queued ahead of the black, so the spot already lies on the input field when the black comes
  // up.
  pushFuncCommand([weak] {
    if (auto self = weak.lock()) self->updateRectMask();
  });
  pushShowBlackCommand();
  pushTweenCommand(Tweens::parallel({fadeCaption(1), Tweens::func([weak, s, h] {
                                       auto self = weak.lock();
                                       if (!self) return;
                                       self->setCaptionText(VeskStr::getStringById("042"));
                                       self->caption()->setY((h - 135 * s) - 330 * s);
                                       self->_fontEffect->setAlpha(1);
                                       self->_fontEffect->gotoAndPlay(1);
                                       self->updateRectMask();
                                     })}));
  pushWaitTapOrTimeoutCommand(1.2);
  pushTweenCommand(Tweens::parallel(
      {Tweens::func(hideFont), spotlightChange({w / 2 + 400 * s, toolBarY(), "_colorButton"}, VeskStr::getStringById("038"), aboveToolBarY())}));
  pushHeaderBlock(1.2);
  pushWaitTapOrTimeoutCommand(1.2);
  // The right end of the input field the screen puts at (74, 528).
  pushTweenCommand(Tweens::parallel(
      {Tweens::func(hideFont), spotlightChange({950 * s, 587 * s, ""}, VeskStr::getStringById("043"), 587 * s + 180 * s)}));
  pushWaitTapOrTimeoutCommand(1.2);
  pushTweenCommand(fadeCaptionAndRing(0));
  pushHideBlackCommand();
  pushFuncCommand([] {
    if (auto bus = Vesk::model().tutorial()) bus->dispatch(events::TutorialEvent::TEXT_FOCUS);
  });
  pushCompleteCommand();
  pushFuncCommand([] { setCustomHeaderComplete(true); });
  execute();
}

void TextTutorial::updateRectMask() {
  const double s = S();
  // With S() = 1 and H() = 1920 the spot runs from x 74 to 800 and from y 1730 to 1848.
  setSpot(74 * s, H() - 190 * s, 726 * s, 118 * s);
}

void TextTutorial::dispose() {
  AbstractTutorial::dispose();
  // _fontEffect is still null when init() has not run.
  if (_fontEffect) {
    _fontEffect->stop();
    _fontEffect->removeFromParent();
  }
}

}  // namespace vesk::display::tutorial
