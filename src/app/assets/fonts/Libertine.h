/*
 * Ties the font name "Linux Libertine" to the file LinLibertine_R.otf, ready for embed() of the
 * base class to register.
 */
#pragma once

#include "app/assets/fonts/EmbeddedFont.h"

namespace vesk::assets::fonts {

// "Linux Libertine". A book serif.
class Libertine : public EmbeddedFont {
 public:
  static constexpr const char* FONT_NAME = "Linux Libertine";
  static constexpr const char* FILE = "/usr/share/fonts/opentype/linux-libertine/LinLibertine_R.otf";

  Libertine() : EmbeddedFont(FONT_NAME, FILE) {}
};

}  // namespace vesk::assets::fonts
