/*
 * Names the colour title pictures as static functions over one shared atlas, which is built by the
 * first look-up.
 */
#pragma once

#include "app/assets/StaticAtlas.h"

namespace vesk::assets {

// The atlas of the ten sunglass colour pictures ("sungless_title_clear" ...).
class PngSunglassTitleAsset : public StaticAtlas<PngSunglassTitleAsset> {
 public:
  // Base of the sheet's file names, so renaming it means renaming the .png and .xml files too.
  static constexpr const char* NAME = "PngSunglassTitleAsset";

  VESK_ATLAS_REGION(sungless_title_clear)
  VESK_ATLAS_REGION(sungless_title_black)
  VESK_ATLAS_REGION(sungless_title_brown)
  VESK_ATLAS_REGION(sungless_title_blue)
  VESK_ATLAS_REGION(sungless_title_pink)
  VESK_ATLAS_REGION(sungless_title_yellow)
  VESK_ATLAS_REGION(sungless_title_mossgreen)
  VESK_ATLAS_REGION(sungless_title_russet)
  VESK_ATLAS_REGION(sungless_title_tortoisehell_1)
  VESK_ATLAS_REGION(sungless_title_tortoisehell_2)
};

}  // namespace vesk::assets
