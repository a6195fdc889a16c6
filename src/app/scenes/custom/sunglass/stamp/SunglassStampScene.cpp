/*
 * Builds a ToolScene around the lens StampCast and puts finish in the header in place of OK.
 */
#include "app/scenes/custom/sunglass/stamp/SunglassStampScene.h"

#include "app/Vesk.h"
#include "app/casts/custom/sunglass/stamp/StampCast.h"
#include "app/models/GlobalModel.h"

namespace vesk::scenes::custom::sunglass::stamp {

SunglassStampScene::SunglassStampScene()
    : ToolScene("stamp", "stamp", [] { return std::make_shared<casts::custom::sunglass::stamp::StampCast>(); }) {}

void SunglassStampScene::create() {
  ToolScene::create();
  // Placed after the base create so that this choice of buttons is the last one.
  Vesk::model().setOkButtonEnabled(false);
  Vesk::model().setFinishButtonEnabled(true);
}

}  // namespace vesk::scenes::custom::sunglass::stamp
