#pragma once

#include "app/assets/fonts/EmbeddedFont.h"

namespace vesk::assets::fonts {

// "VESK Next TT". The house face: a round sans serif.
class VESK_Next_Regular : public EmbeddedFont {
 public:
  static constexpr const char* FONT_NAME = "VESK Next TT";
  static constexpr const char* FILE = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";

  VESK_Next_Regular() : EmbeddedFont(FONT_NAME, FILE) {}
};

}  // namespace vesk::assets::fonts
