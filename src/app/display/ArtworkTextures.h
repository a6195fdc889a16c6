#pragma once

#include <memory>
#include <string>

#include "runtime/display/Texture.h"

namespace vesk::display {

// Textures of the 2D layer drawn from artwork symbols: the symbol's first frame rendered once
// at its own size, with its registration point at the texture's top left, and kept for the
// run. The splash picture comes from here.
class ArtworkTextures {
 public:
  ArtworkTextures() = delete;

  // A symbol that has no artwork file is a programming error naming it.
  static std::shared_ptr<runtime::display::Texture> getTextureByName(const std::string& name);
  static void clear();
};

}  // namespace vesk::display
