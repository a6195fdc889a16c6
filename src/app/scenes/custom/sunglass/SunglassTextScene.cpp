/*
 * Builds a ToolScene around the lens TextCast and swaps OK for finish in the header.
 */
#include "app/scenes/custom/sunglass/SunglassTextScene.h"

#include "app/Vesk.h"
#include "app/casts/custom/sunglass/text/TextCast.h"
#include "app/models/GlobalModel.h"

namespace vesk::scenes::custom::sunglass {

SunglassTextScene::SunglassTextScene()
    : ToolScene("text", "text", [] { return std::make_shared<casts::custom::sunglass::text::TextCast>(); }) {}

void SunglassTextScene::create() {
  ToolScene::create();
  // Follows the base create so that its button settings do not win.
  Vesk::model().setOkButtonEnabled(false);
  Vesk::model().setFinishButtonEnabled(true);
}

}  // namespace vesk::scenes::custom::sunglass
