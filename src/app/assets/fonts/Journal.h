/*
 * Ties the font name "Journal" to the file lobster.otf, which embed() of the base class registers
 * under it.
 */
#pragma once

#include "app/assets/fonts/EmbeddedFont.h"

namespace vesk::assets::fonts {

// "Journal". A joined script face.
class Journal : public EmbeddedFont {
 public:
  static constexpr const char* FONT_NAME = "Journal";
  static constexpr const char* FILE = "/usr/share/fonts/opentype/lobster/lobster.otf";

  Journal() : EmbeddedFont(FONT_NAME, FILE) {}
};

}  // namespace vesk::assets::fonts
