/*
 * Builds a ToolScene around the lens PatternCast and puts finish in the header in place of OK.
 */
#include "app/scenes/custom/sunglass/pattern/SunglassPatternScene.h"

#include "app/Vesk.h"
#include "app/casts/custom/sunglass/pattern/PatternCast.h"
#include "app/models/GlobalModel.h"

namespace vesk::scenes::custom::sunglass::pattern {

SunglassPatternScene::SunglassPatternScene()
    : ToolScene("pattern", "pattern", [] { return std::make_shared<casts::custom::sunglass::pattern::PatternCast>(); }) {}

void SunglassPatternScene::create() {
  ToolScene::create();
  // Has to follow the base create, or that call could undo these settings.
  Vesk::model().setOkButtonEnabled(false);
  Vesk::model().setFinishButtonEnabled(true);
}

}  // namespace vesk::scenes::custom::sunglass::pattern
