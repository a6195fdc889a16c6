/*
 * Binds the scene name "title" to NormalTitleCast; the shared TitleScene calls makeCast() on each
 * create() and handles the rest.
 */
#pragma once

#include "app/casts/title/NormalTitleCast.h"
#include "app/scenes/title/TitleScene.h"

namespace vesk::scenes::title {

// The eyeglass frame choice, scene "title".
class NormalTitleScene : public TitleScene {
 public:
  NormalTitleScene() : TitleScene("title") {}

 protected:
  std::shared_ptr<casts::title::TitleCast> makeCast() override { return std::make_shared<casts::title::NormalTitleCast>(); }
};

}  // namespace vesk::scenes::title
