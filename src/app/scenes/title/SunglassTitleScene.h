/*
 * Differs from the other title scene only in its name and cast: TitleScene asks makeCast() for a
 * SunglassTitleCast on each create().
 */
#pragma once

#include "app/casts/title/SunglassTitleCast.h"
#include "app/scenes/title/TitleScene.h"

namespace vesk::scenes::title {

// The sunglass colour choice, scene "sunglass_title".
class SunglassTitleScene : public TitleScene {
 public:
  SunglassTitleScene() : TitleScene("sunglass_title") {}

 protected:
  std::shared_ptr<casts::title::TitleCast> makeCast() override {
    return std::make_shared<casts::title::SunglassTitleCast>();
  }
};

}  // namespace vesk::scenes::title
