/*
 * Explains the three side columns of one row by opening a spotlight on each in turn, with its own
 * caption. The constructor works out which band of the row is still visible at the given scroll
 * position, and init() turns that band into opening and closing steps. Each change closes the old
 * column, swaps the text while the caption is faded out, then opens the next.
 */
#include "app/display/tutorial/PartSelectTutorial.h"

#include <algorithm>

#include "app/VeskStr.h"
#include "app/display/tutorial/PartTutorial.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::tutorial {

using runtime::tween::TweenPtr;
using runtime::tween::Tweens;

PartSelectTutorial::PartSelectTutorial(double scrollPosition, std::string part)
    : AbstractTutorial(KEY), _part(std::move(part)) {
  const double s = S();
  const double p = scrollPosition * s, row = PartTutorial::ROW_HEIGHT * s;
  // The outer row is first in the list and loses height as it scrolls off. The inner row first
  // moves up, then loses height once it reaches the top. With a scaled row of 300 and scroll of
  // 100, outer is 200 high at offset 0 and inner 300 high at offset 200. At scroll 400, outer is 0
  // and inner is 200 at offset 0. Any part other than "outer" counts as inner.
  if (_part == "outer") {
    _height = std::max(0.0, row - p);
    _offset = 0;
  } else {
    _height = std::max(0.0, row - (p > row ? p - row : 0));
    _offset = std::max(0.0, row - p);
  }
}

void PartSelectTutorial::init() {
  AbstractTutorial::init();
  addCaption(VeskStr::getStringById("047"));
  const double s = S(), w = W();
  const double listTop = PartTutorial::LIST_TOP * s;
  // Centres the caption in the space above the list, rounded down to a whole number: 400 less a
  // height of 101 is 299, which gives 149.
  double captionY = (static_cast<int>(listTop - captionHeight()) >> 1) + _rect.y;
  if (_part != "outer") captionY += PartTutorial::ROW_HEIGHT * s;
  caption()->setY(captionY);
  const double top = listTop + _offset, h = _height, middle = top + h / 2;
  auto weak = weakAs<PartSelectTutorial>();
  // A column opening from the band's middle line to the whole band.
  auto open = [this, weak, top, h, middle](double x, double width) -> TweenPtr {
    // The spot is moved when the step runs, not while queuing, because the previous column must
    // finish closing first. The raw this serves only to build the tweens inside init().
    return Tweens::serial({Tweens::func([weak, x, width, middle] {
                             if (auto self = weak.lock()) self->setSpot(x, middle, width, 0);
                           }),
                           spotTween(x, top, width, h)});
  };
  auto close = [this, middle](double x, double width) { return spotTween(x, middle, width, 0); };
  // The callback keeps just the pointer, so id has to outlive the queue, as the string literals
  // passed below do.
  auto text = [weak](const char* id) {
    return Tweens::func([weak, id] {
      if (auto self = weak.lock()) self->caption()->setText(VeskStr::getStringById(id));
    });
  };

  pushOpening(0.4);
  // Hides the caption after the opening so that it can fade in together with the first column.
  pushFuncCommand([weak] {
    if (auto self = weak.lock()) self->caption()->setAlpha(0);
  });
  // The columns take half, a quarter and a quarter of the width. At 1080 they start at 0, 540 and
  // 810, the same split as in ModeSelectContainer.
  pushTweenCommand(Tweens::parallel({fadeCaption(1), open(0, w / 2)}));
  pushWaitTapOrTimeoutCommand(0.8);
  pushTweenCommand(Tweens::serial({Tweens::parallel({fadeCaption(0), close(0, w / 2)}), text("048"),
                                   Tweens::parallel({fadeCaption(1), open(w / 2, w / 4)})}));
  pushWaitTapOrTimeoutCommand(0.8);
  pushTweenCommand(Tweens::serial({Tweens::parallel({fadeCaption(0), close(w / 2, w / 4)}), text("049"),
                                   Tweens::parallel({fadeCaption(1), open(0.75 * w, w / 4)})}));
  pushWaitTapOrTimeoutCommand(0.8);
  pushTweenCommand(Tweens::parallel({fadeCaption(0), close(0.75 * w, w / 4)}));
  pushClosing();
  execute();
}

}  // namespace vesk::display::tutorial
