/*
 * Renders an artwork symbol into a bitmap on the first request and keeps the texture in a map by
 * name, so later calls for that name return the same texture until clear() empties the map.
 */
#include "app/display/ArtworkTextures.h"

#include <cmath>
#include <map>

#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::display {

namespace {
std::map<std::string, std::shared_ptr<runtime::display::Texture>>& cache() {
  static std::map<std::string, std::shared_ptr<runtime::display::Texture>> c;
  return c;
}
}  // namespace

std::shared_ptr<runtime::display::Texture> ArtworkTextures::getTextureByName(const std::string& name) {
  auto& c = cache();
  if (auto it = c.find(name); it != c.end()) return it->second;
  auto& library = runtime::artwork::ArtworkLibrary::instance();
  auto symbol = library.symbol(name);
  auto clip = library.create(name);
  // Rounded up so that no edge is cut off, and at least 1: a symbol 10.2 wide gets 11 pixels.
  const int w = std::max(1, static_cast<int>(std::ceil(symbol->width())));
  const int h = std::max(1, static_cast<int>(std::ceil(symbol->height())));
  auto bitmap = std::make_shared<runtime::bitmap::BitmapData>(w, h, true, 0);
  runtime::bitmap::DrawOptions options;
  // Moves the view box's corner to 0, 0: a box starting at -20 is shifted by +20.
  options.matrix.translate(-symbol->viewBox().x, -symbol->viewBox().y);
  options.smoothing = true;
  clip->drawInto(*bitmap, options);
  auto texture = runtime::display::Texture::fromBitmapData(bitmap);
  c[name] = texture;
  return texture;
}

void ArtworkTextures::clear() { cache().clear(); }

}  // namespace vesk::display
