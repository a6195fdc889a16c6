/*
 * Introduces the part list in three captions: the list as a whole without a spotlight, then the
 * outer row, then the row below it. Each row's spotlight opens from a flat line at the row's
 * middle and closes back to it. Positions are worked out once in init() and carried by value into
 * the queued steps.
 */
#include "app/display/tutorial/PartTutorial.h"

#include "app/VeskStr.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::tutorial {

using runtime::tween::Tweens;

PartTutorial::PartTutorial() : AbstractTutorial(KEY) {}

void PartTutorial::init() {
  AbstractTutorial::init();
  addCaption(VeskStr::getStringById("050"));
  const double s = S(), w = W();
  const double top = LIST_TOP * s, row = ROW_HEIGHT * s;
  // The caption's height is measured with its first text already in place, to centre it above the
  // list.
  caption()->setY((static_cast<int>(top - captionHeight()) >> 1) + _rect.y);
  auto weak = weakAs<PartTutorial>();

  pushOpening(0.4);
  pushTweenCommand(fadeCaption(1));
  pushWaitTapOrTimeoutCommand(1.2);
  // The parallel wait makes the step last at least 0.4 seconds, which leaves a pause before the
  // text changes.
  pushTweenCommand(Tweens::parallel({fadeCaption(0), Tweens::wait(0.4)}));
  pushFuncCommand([weak] {
    if (auto self = weak.lock()) self->setCaptionText(VeskStr::getStringById("051"));
  });
  pushTweenCommand(fadeCaption(1));
  // The outer row opens from its middle line.
  pushTweenCommand(Tweens::serial({Tweens::func([weak, w, top, row] {
                                     if (auto self = weak.lock()) self->setSpot(0, top + row / 2, w, 0);
                                   }),
                                   spotTween(0, top, w, row)}));
  pushWaitTapOrTimeoutCommand(0.8);
  // Half the list's top plus one row puts the last caption over the outer row, clear of the row
  // being shown. With a top of 300 and a row of 400 that is 550, plus _rect.y, while the spotlight
  // begins at 700.
  const double captionY = (static_cast<int>(top) >> 1) + _rect.y + row;
  pushTweenCommand(Tweens::serial(
      {Tweens::parallel({fadeCaption(0), spotTween(0, top + row / 2, w, 0)}),
       Tweens::parallel({Tweens::func([weak, captionY] {
                           auto self = weak.lock();
                           if (!self) return;
                           self->setCaptionText(VeskStr::getStringById("052"));
                           self->caption()->setY(captionY);
                         }),
                         fadeCaption(1),
                         Tweens::serial({Tweens::func([weak, w, top, row] {
                                           // The second row starts at top + row, so with the same
                                           // numbers its middle line is 300 + 400 + 200 = 900, and
                                           // it opens to 700 through 1100.
                                           if (auto self = weak.lock()) self->setSpot(0, top + row + row / 2, w, 0);
                                         }),
                                         spotTween(0, top + row, w, row)})})}));
  pushWaitTapOrTimeoutCommand(0.8);
  pushTweenCommand(Tweens::parallel({fadeCaption(0), spotTween(0, top + row + row / 2, w, 0)}));
  pushClosing();
  execute();
}

}  // namespace vesk::display::tutorial
