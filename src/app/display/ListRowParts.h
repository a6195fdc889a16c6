#pragma once

#include <memory>
#include <string>

#include "runtime/display/Texture.h"

namespace vesk::framework::display {
class CastButton;
}

namespace vesk::display {

// Pieces the rows of the gallery and of my page share: the white stand-in of a picture not
// loaded yet, and the row buttons turned about their middle.
class ListRowParts {
 public:
  ListRowParts() = delete;

  // 800 x 536 opaque white, made once.
  static const std::shared_ptr<runtime::display::Texture>& picturePlaceholder();
  // A button of the artwork symbol, its pivot at its middle, with a hit margin.
  static std::shared_ptr<framework::display::CastButton> centredButton(const std::string& artwork, double margin = 0);
  // Puts the pivot at the middle of the button's picture (after its picture changed).
  static void centrePivot(framework::display::CastButton& button);
};

}  // namespace vesk::display
