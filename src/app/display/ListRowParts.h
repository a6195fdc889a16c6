#pragma once

#include <memory>
#include <string>

#include "runtime/display/Texture.h"

namespace runtime::display {
class Image;
class Sprite;
}  // namespace runtime::display
namespace vesk::framework::display {
class CastButton;
}

namespace vesk::display {

// Pieces the rows of the gallery and of my page share: the white stand-in of a picture not
// loaded yet, and the row buttons turned about their middle.
class ListRowParts {
 public:
  ListRowParts() = delete;

  // Clips the row to its full-width rectangle and lays in its white background, the picture
  // (showing the stand-in, at the scale, from the y) and the 3-unit divider at its bottom.
  static std::shared_ptr<runtime::display::Image> buildRow(runtime::display::Sprite& row, double height,
                                                           double pictureY, double pictureScale);
  // 800 x 536 opaque white, made once.
  static const std::shared_ptr<runtime::display::Texture>& picturePlaceholder();
  // A button of the artwork symbol, its pivot at its middle, with a hit margin.
  static std::shared_ptr<framework::display::CastButton> centredButton(const std::string& artwork, double margin = 0);
  // Puts the pivot at the middle of the button's picture (after its picture changed).
  static void centrePivot(framework::display::CastButton& button);
};

}  // namespace vesk::display
