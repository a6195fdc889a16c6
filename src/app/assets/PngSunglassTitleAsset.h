#pragma once

#include "app/assets/StaticAtlas.h"

namespace vesk::assets {

// The atlas of the ten sunglass colour pictures ("sungless_title_clear" ...).
class PngSunglassTitleAsset : public StaticAtlas<PngSunglassTitleAsset> {
 public:
  static constexpr const char* NAME = "PngSunglassTitleAsset";
};

}  // namespace vesk::assets
