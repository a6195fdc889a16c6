#pragma once

#include <memory>
#include <string>

#include "app/drag/MultiDraggable.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::display::custom::normal::pattern {

// The textured band of the texture tool, in print pixels: 1573 wide, one print high (312) or
// two (624) by the texture's fill rule, filled with the tile drawn one print high.
class TextureObject : public drag::MultiDraggable {
 public:
  static constexpr double PRINT_WIDTH = 1573;
  static constexpr double PRINT_HEIGHT = 312;

  TextureObject(std::shared_ptr<runtime::bitmap::BitmapData> tile, const std::string& textureName);

  double bandWidth() const { return PRINT_WIDTH; }
  double bandHeight() const { return _bandHeight; }

 private:
  double _bandHeight;
};

}  // namespace vesk::display::custom::normal::pattern
