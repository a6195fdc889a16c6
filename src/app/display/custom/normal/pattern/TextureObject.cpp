#include "app/display/custom/normal/pattern/TextureObject.h"

#include "app/datas/custom/TexturePattern.h"

namespace vesk::display::custom::normal::pattern {

using datas::custom::TexturePattern;

TextureObject::TextureObject(std::shared_ptr<runtime::bitmap::BitmapData> tile, const std::string& textureName) {
  const auto fill = TexturePattern::getFillByName(textureName);
  _bandHeight = fill == TexturePattern::Fill::TwoHigh ? PRINT_HEIGHT * 2 : PRINT_HEIGHT;
  const double s = PRINT_HEIGHT / tile->height();
  // A single tile is not repeated: beyond it the fill carries the tile's edge pixels on.
  graphics().beginBitmapFill(std::move(tile), runtime::geom::Matrix(s, 0, 0, s, 0, 0),
                             fill != TexturePattern::Fill::Single, true);
  graphics().drawRect(0, 0, PRINT_WIDTH, _bandHeight);
  graphics().endFill();
}

}  // namespace vesk::display::custom::normal::pattern
