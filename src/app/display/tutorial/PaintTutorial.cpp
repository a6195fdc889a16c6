/*
 * Walks a circular spotlight along the paint tool bar, one button at a time, then blocks the
 * header for a moment and closes.
 */
#include "app/display/tutorial/PaintTutorial.h"

#include "app/VeskStr.h"

namespace vesk::display::tutorial {

PaintTutorial::PaintTutorial() : AbstractTutorial(KEY) {}

void PaintTutorial::init() {
  AbstractTutorial::init();
  addCaption("ブラシで描く");
  addRing("CircleEffectAsset");
  _shape = Shape::Circle;
  // All five stops share one y and one caption height, so only x and the text change between them.
  const double s = S(), middle = W() / 2, y = toolBarY(), captionY = aboveToolBarY();

  pushOpening(0.4);
  // The tool bar's five buttons, left to right: brush, fill, eraser, reset, colour.
  pushTweenCommand(firstSpotlight({middle - 400 * s, y, "_item0"}, captionY));
  // The stops lie 200 units apart around the middle. With W() 1080 and S() 1, the first is at 140
  // and these four are at 340, 540, 740 and 940.
  const struct {
    double dx;
    const char* id;
    const char* button;
  } steps[] = {{-200, "040", "_item1"}, {0, "036", "_item2"}, {200, "037", "_item3"}, {400, "038", "_color"}};
  for (const auto& step : steps) {
    pushWaitTapOrTimeoutCommand(1.2);
    pushTweenCommand(spotlightChange({middle + step.dx * s, y, step.button}, VeskStr::getStringById(step.id), captionY));
  }
  pushHeaderBlock(1.6);
  pushWaitTapOrTimeoutCommand(1.2);
  pushEditorClosing(true);
  execute();
}

}  // namespace vesk::display::tutorial
