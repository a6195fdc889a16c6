#include "app/display/tutorial/PaintTutorial.h"

#include "app/VeskStr.h"

namespace vesk::display::tutorial {

PaintTutorial::PaintTutorial() : AbstractTutorial(KEY) {}

void PaintTutorial::init() {
  AbstractTutorial::init();
  addCaption("ブラシで描く");
  addRing("CircleEffectAsset");
  _shape = Shape::Circle;
  const double s = S(), middle = W() / 2, y = toolBarY(), captionY = aboveToolBarY();

  pushOpening(0.4);
  pushTweenCommand(firstSpotlight(middle - 400 * s, y, captionY));
  const struct {
    double dx;
    const char* id;
  } steps[] = {{-200, "040"}, {0, "036"}, {200, "037"}, {400, "038"}};
  for (const auto& step : steps) {
    pushWaitTapOrTimeoutCommand(1.2);
    pushTweenCommand(spotlightChange(middle + step.dx * s, y, VeskStr::getStringById(step.id), captionY));
  }
  pushHeaderBlock(1.6);
  pushWaitTapOrTimeoutCommand(1.2);
  pushEditorClosing(true);
  execute();
}

}  // namespace vesk::display::tutorial
