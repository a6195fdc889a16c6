/*
 * Scripts the zoom lesson: the slider clip runs out and back while the canvas pans with it, then
 * the spotlight moves to the zoom button. init() builds the clip, queues every step and starts the
 * queue with execute(), so nothing plays while it is still queuing. The tutorial is itself a tween
 * target: its "sliderPosition" property passes through to the design model, which keeps clip and
 * canvas in step.
 */
#include "app/display/tutorial/CustomHeaderTutorial.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::tutorial {

using runtime::tween::Easing;
using runtime::tween::Tweens;

CustomHeaderTutorial::CustomHeaderTutorial() : AbstractTutorial(KEY) {}

void CustomHeaderTutorial::init() {
  AbstractTutorial::init();
  const double s = S();
  _slider = runtime::artwork::ArtworkLibrary::instance().create("TutorialSliderAsset");
  _slider->setAlpha(0);
  _slider->setScale(s);
  _slider->setPosition(240 * s, (Vesk::headerHeight() + 32) * s);
  addClip(_slider);
  addCaption("");
  addRing("CircleEffectAsset");
  _shape = Shape::Circle;
  auto weak = weakAs<CustomHeaderTutorial>();
  auto self = sharedAs<CustomHeaderTutorial>();

  pushOpening(0.4);
  pushTweenCommand(Tweens::serial(
      {Tweens::parallel({Tweens::func([weak] {
                           // The callback holds the tutorial weakly and does nothing if it is gone
                           // by the time the step runs.
                           auto self = weak.lock();
                           if (!self) return;
                           self->_slider->setAlpha(1);
                           self->_slider->gotoAndStop(1);
                           self->setCaptionText(VeskStr::getStringById("039"));
                           // Here besideY() is read when the step runs, whereas the spotlight step
                           // further down takes its value while init() is still queuing.
                           self->caption()->setY(self->besideY());
                         }),
                         fadeBlack(0.8, 0.2), fadeCaption(1)}),
       Tweens::parallel({Tweens::to(_slider, {{"frame", 100}}, 0.6, Easing::cubicInOut),
                         Tweens::to(self, {{"sliderPosition", 1}}, 0.6, Easing::cubicInOut)}),
       Tweens::wait(0.4),
       Tweens::parallel({Tweens::to(_slider, {{"frame", 200}}, 0.6, Easing::cubicInOut),
                         Tweens::to(self, {{"sliderPosition", 0}}, 0.6, Easing::cubicInOut)})}));
  pushWaitTapOrTimeoutCommand(1.2);
  pushTweenCommand(Tweens::serial({Tweens::parallel({fadeCaption(0), Tweens::to(_slider, {{"alpha", 0}}, 0.2)}),
                                   spotlightSet(zoomAim(), VeskStr::getStringById("034"), besideY())}));
  pushWaitTapOrTimeoutCommand(1.2);
  pushEditorClosing(false);
  execute();
}

void CustomHeaderTutorial::dispose() {
  AbstractTutorial::dispose();
  // The clip exists only after init(), so disposing earlier finds nothing to remove.
  if (_slider) _slider->removeFromParent();
}

void CustomHeaderTutorial::setProperty(std::string_view name, double value) {
  // Other names must reach the base class, or tweens on its own properties would stop working.
  if (name != "sliderPosition") return AbstractTutorial::setProperty(name, value);
  // Without a design model the value is dropped and the clip plays on alone.
  if (auto custom = Vesk::model().custom()) custom->setSliderPosition(value);
}

double CustomHeaderTutorial::getProperty(std::string_view name) const {
  if (name != "sliderPosition") return AbstractTutorial::getProperty(name);
  auto custom = Vesk::model().custom();
  // A missing model and a position not yet set both read as 0, the near end.
  return custom ? custom->sliderPosition().value_or(0) : 0;
}

}  // namespace vesk::display::tutorial
