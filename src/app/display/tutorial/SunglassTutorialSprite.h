#pragma once

#include <functional>

#include "app/display/tutorial/TutorialSprite.h"

namespace vesk::display::tutorial {

// The sunglass swipe tutorial: the same as the eyeglass one with its own flag file
// "sunglasses_tutorial".
class SunglassTutorialSprite : public TutorialSprite {
 public:
  static constexpr const char* FILE_NAME = "sunglasses_tutorial";

  explicit SunglassTutorialSprite(std::function<void()> callback) : TutorialSprite(std::move(callback), FILE_NAME) {}
};

}  // namespace vesk::display::tutorial
