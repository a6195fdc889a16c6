#pragma once

#include "app/assets/StaticAtlas.h"

namespace vesk::assets {

// The atlas of the interface pictures of the 2D screens: header and footer buttons, part-index and side symbols, preview, gallery and my-page icons.
class PngCustomAsset : public StaticAtlas<PngCustomAsset> {
 public:
  static constexpr const char* NAME = "PngCustomAsset";
};

}  // namespace vesk::assets
