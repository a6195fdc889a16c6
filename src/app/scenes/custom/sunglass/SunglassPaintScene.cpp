/*
 * Builds a ToolScene around the lens PaintCast and swaps OK for finish in the header.
 */
#include "app/scenes/custom/sunglass/SunglassPaintScene.h"

#include "app/Vesk.h"
#include "app/casts/custom/sunglass/paint/PaintCast.h"
#include "app/models/GlobalModel.h"

namespace vesk::scenes::custom::sunglass {

SunglassPaintScene::SunglassPaintScene()
    : ToolScene("paint", "paint", [] { return std::make_shared<casts::custom::sunglass::paint::PaintCast>(); }) {}

void SunglassPaintScene::create() {
  ToolScene::create();
  // Set after ToolScene::create so that these values are the ones that stay.
  Vesk::model().setOkButtonEnabled(false);
  Vesk::model().setFinishButtonEnabled(true);
}

}  // namespace vesk::scenes::custom::sunglass
