#pragma once

#include <functional>

#include "app/display/tutorial/TutorialSprite.h"

namespace vesk::display::tutorial {

// The sunglass swipe tutorial: the eyeglass one with its own pages and flag file
// "sunglasses_tutorial".
class SunglassTutorialSprite : public TutorialSprite {
 public:
  static constexpr const char* FILE_NAME = "sunglasses_tutorial";
  static constexpr const char* ASSET = "SunglassTutorialAsset";

  explicit SunglassTutorialSprite(std::function<void()> callback);
};

}  // namespace vesk::display::tutorial
