/*
 * Renders the chosen pattern artwork, tinted with a colour set, into a tile bitmap. The setters
 * store their choice and end in redraw(), which announces the tile once it is built. Construction
 * loads no artwork, so a 1 x 1 transparent tile stands in until setTexturePattern() or clear()
 * loads some.
 */
#include "app/models/custom/normal/TextureModel.h"

#include <algorithm>

#include "app/datas/custom/ColorPattern.h"
#include "app/datas/custom/TexturePattern.h"
#include "app/events/PatternEvent.h"
#include "runtime/core/Log.h"

namespace vesk::models::custom::normal {

using datas::custom::ColorPattern;
using datas::custom::TexturePattern;

TextureModel::TextureModel()
    : _texturePattern(TexturePattern::getNameByIndex(0)),
      _colorPattern(ColorPattern::MONOCHROME),
      _bitmapData(std::make_shared<runtime::bitmap::BitmapData>(1, 1, true, 0)) {}

void TextureModel::setTexturePattern(const std::string& name) {
  // Fetched before any member changes, so a throw here keeps the old name, artwork and placement.
  auto artwork = TexturePattern::getAssetByName(name);
  _texturePattern = name;
  _artwork = std::move(artwork);
  _matrix.reset();
  redraw();
}

void TextureModel::setColorPattern(const std::string& name) {
  // A new set starts in its own colour order.
  _angle = 0;
  _colorPattern = name;
  redraw();
}

void TextureModel::setAngle(std::uint32_t value) {
  _angle = value;
  redraw();
}

void TextureModel::clear() {
  _matrix.reset();
  _angle = 0;
  _colorPattern = ColorPattern::patternNameList().front();
  _texturePattern = TexturePattern::getNameByIndex(0);
  try {
    _artwork = TexturePattern::getAssetByName(_texturePattern);
  } catch (const std::exception& e) {
    // Without the artwork folder there is nothing to draw; the names are reset all the same.
    _artwork.reset();
    runtime::core::Log::warn(std::string("TextureModel.clear: ") + e.what());
  }
  // With no artwork this returns at once: the last tile stays and no pattern event is sent.
  redraw();
}

// Rotates the set by angle places, so angles 1 and 5 both give colours 3, 0, 1, 2. Adding 4 keeps
// the index from going below zero: k = 0 with t = 3 reads colour 1.
std::array<std::uint32_t, 4> TextureModel::movedColors(const std::string& colorPattern, std::uint32_t angle) {
  const auto colors = ColorPattern::getPattern(colorPattern);
  const std::uint32_t t = angle % 4;
  std::array<std::uint32_t, 4> out{};
  for (std::uint32_t k = 0; k < 4; ++k) out[k] = colors[(k + 4 - t) % 4];
  return out;
}

void TextureModel::redraw() {
  if (!_artwork || _colorPattern.empty()) return;
  const auto colors = movedColors(_colorPattern, _angle);
  for (int k = 0; k < 4; ++k) {
    const std::string layer = "_color" + std::to_string(k);
    if (_artwork->hasChild(layer)) _artwork->child(layer)->setTint(colors[k], 1);
  }
  // The band that still shows the old tile holds it until it is rebuilt.
  double w = _artwork->width(), h = _artwork->height();
  // A mask, where the artwork has one, sets the tile size in place of the artwork's full bounds.
  if (_artwork->hasChild("_mask")) {
    auto mask = _artwork->child("_mask");
    w = mask->width();
    h = mask->height();
  }
  // Fractions are cut off, 120.8 to 120, and a side never falls below one pixel.
  const int tileW = std::max(1, static_cast<int>(w)), tileH = std::max(1, static_cast<int>(h));
  _bitmapData = std::make_shared<runtime::bitmap::BitmapData>(tileW, tileH, false, 0xFFFFFFFF);
  _bitmapData->draw(*_artwork, runtime::geom::Matrix(), false);
  dispatch(events::PatternEvent::PATTERN_UPDATE);
}

}  // namespace vesk::models::custom::normal
