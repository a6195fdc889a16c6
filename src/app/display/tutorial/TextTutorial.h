#pragma once

#include <memory>

#include "app/core/display/tutorial/AbstractTutorial.h"

namespace vesk::display::tutorial {

// The text screen's tutorial (key "custom_text"): the font strip, the colour button, the editor
// buttons the first time and the input field, whose keyboard the screen opens on "text_focus".
// The screen also makes one only to read completed.
class TextTutorial : public core::display::tutorial::AbstractTutorial {
 public:
  static constexpr const char* KEY = "custom_text";

  TextTutorial();
  void init() override;
  void dispose() override;

 private:
  // The font strip as the hole while the font clip shows.
  void updateRectMask();

  std::shared_ptr<runtime::artwork::ArtworkClip> _fontEffect;
};

}  // namespace vesk::display::tutorial
