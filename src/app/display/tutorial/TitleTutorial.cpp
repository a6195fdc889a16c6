/*
 * Plays a script in two halves, each a caption followed by a spot that opens from a line and
 * closes back to it: first the column, then the row under the header. init() works out the sizes
 * once from the stage and the header height, queues the steps in the order they play and starts
 * them with execute(). Between the row's opening and closing it dispatches TITLE_HORIZON_SCROLL.
 */
#include "app/display/tutorial/TitleTutorial.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/events/TutorialEvent.h"
#include "app/models/GlobalModel.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::tutorial {

using runtime::tween::Tweens;

TitleTutorial::TitleTutorial() : AbstractTutorial(KEY) {}

void TitleTutorial::init() {
  AbstractTutorial::init();
  addCaption(VeskStr::getStringById("055"));
  const double s = S(), w = W();
  const double header = Vesk::headerHeight() * s;
  // Halved as a whole number, so the line falls on a whole pixel: a width of 1080 gives 540. At
  // scale 1 the column then opens to x = (236 >> 1) + 3 = 121 with width 844.
  const double middle = static_cast<double>(static_cast<int>(w) >> 1);
  const double columnHeight = 1704 * s;
  // Half of the row's height of 426 below the header, so the row grows evenly up and down from
  // this line.
  const double rowMiddle = (Vesk::headerHeight() + 213) * s;
  auto weak = weakAs<TitleTutorial>();

  pushOpening(0.4);
  pushTweenCommand(Tweens::serial({Tweens::func([weak] {
                                     if (auto self = weak.lock()) self->caption()->setAlpha(0);
                                   }),
                                   fadeCaption(1)}));
  pushWaitTapOrTimeoutCommand(2);
  pushTweenCommand(fadeCaption(0));
  // The shape column opens sideways from the middle line, below the header.
  pushTweenCommand(Tweens::serial({Tweens::func([weak, middle, header, columnHeight] {
                                     if (auto self = weak.lock()) self->setSpot(middle, header, 0, columnHeight);
                                   }),
                                   spotTween(static_cast<double>(static_cast<int>(w - 844 * s) >> 1) + 3, header,
                                             844 * s, columnHeight)}));
  pushWaitTapOrTimeoutCommand(1.2);
  pushTweenCommand(Tweens::serial(
      {spotTween(middle, header, 0, columnHeight),
       Tweens::parallel({Tweens::func([weak] {
                           // Runs once the column's spot has closed to zero width, and hides the
                           // caption before fadeCaption(1) brings it back with the new text.
                           auto self = weak.lock();
                           if (!self) return;
                           self->setCaptionText(VeskStr::getStringById("056"));
                           self->centerCaptionY();
                           self->caption()->setAlpha(0);
                         }),
                         fadeBlack(0.8, 0.2), fadeCaption(1)})}));
  pushWaitTapOrTimeoutCommand(2);
  pushTweenCommand(fadeCaption(0));
  // The first row opens from its middle line.
  pushTweenCommand(Tweens::serial({Tweens::func([weak, w, rowMiddle] {
                                     if (auto self = weak.lock()) self->setSpot(0, rowMiddle, w, 0);
                                   }),
                                   spotTween(0, header, w, 426 * s)}));
  // Comes after the row has opened, so the slide is seen through the spot; without a bus the
  // script simply goes on.
  pushFuncCommand([] {
    if (auto bus = Vesk::model().tutorial()) bus->dispatch(events::TutorialEvent::TITLE_HORIZON_SCROLL);
  });
  pushTweenCommand(Tweens::serial({Tweens::wait(2), spotTween(0, rowMiddle, w, 0)}));
  pushClosing();
  execute();
}

}  // namespace vesk::display::tutorial
