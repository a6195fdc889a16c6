/*
 * Shows a single caption on the opened overlay, waits for a tap or a timeout and closes again.
 * init() queues these steps in playing order and starts them with execute(); the caption id comes
 * from the constructor.
 */
#include "app/display/tutorial/TypeTutorial.h"

#include "app/VeskStr.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::tutorial {

using runtime::tween::Tweens;

TypeTutorial::TypeTutorial() : TypeTutorial(KEY, "054") {}

TypeTutorial::TypeTutorial(std::string key, std::string captionId)
    : AbstractTutorial(std::move(key)), _captionId(std::move(captionId)) {}

void TypeTutorial::init() {
  AbstractTutorial::init();
  addCaption(VeskStr::getStringById(_captionId));
  auto weak = weakAs<TypeTutorial>();
  pushOpening(0.8);
  // The caption is made invisible first, so that the fade starts from nothing.
  pushTweenCommand(Tweens::serial({Tweens::func([weak] {
                                     if (auto self = weak.lock()) self->caption()->setAlpha(0);
                                   }),
                                   fadeCaption(1)}));
  pushWaitTapOrTimeoutCommand(2);
  pushTweenCommand(fadeCaption(0));
  pushClosing();
  execute();
}

}  // namespace vesk::display::tutorial
