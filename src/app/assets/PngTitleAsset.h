#pragma once

#include "app/assets/StaticAtlas.h"

namespace vesk::assets {

// The atlas of the eyeglass title pictures, one per frame model and colour ("title_KVA22B418_1").
class PngTitleAsset : public StaticAtlas<PngTitleAsset> {
 public:
  static constexpr const char* NAME = "PngTitleAsset";
};

}  // namespace vesk::assets
