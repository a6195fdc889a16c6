/*
 * Draws one tile of a texture in four colours and announces it. Most setters change one part of
 * the state and end in draw(), which tints the clip's parts, renders them into a new bitmap and
 * dispatches PATTERN_UPDATE. Until setTexturePattern() has loaded a clip, draw() returns at once,
 * so the 1 x 1 transparent bitmap stays and no update is sent.
 */
#include "app/models/custom/sunglass/pattern/SunglassPatternModel.h"

#include <cmath>

#include "app/datas/custom/ColorPattern.h"
#include "app/datas/custom/TexturePattern.h"
#include "app/framework/utils/ArgumentError.h"
#include "runtime/geom/ColorTransform.h"

namespace vesk::models::custom::sunglass::pattern {

using datas::custom::ColorPattern;
using datas::custom::TexturePattern;

SunglassPatternModel::SunglassPatternModel()
    : colorShuffleArray{0, 1, 2, 3},
      _texturePattern(TexturePattern::patternNameList().front()),
      _colorPattern(ColorPattern::MONOCHROME),
      _bitmapData(std::make_shared<runtime::bitmap::BitmapData>(1, 1, true, 0)) {}

void SunglassPatternModel::setTexturePattern(const std::string& id) {
  // Looked up first, so a bad id leaves the model as it was.
  auto clip = TexturePattern::getAssetByName(id);
  _texturePattern = id;
  _clip = std::move(clip);
  // Both placements belong to the old texture and go back to their defaults before the redraw.
  _innerMatrix = runtime::geom::Matrix();
  _matrix.reset();
  draw();
}

void SunglassPatternModel::setColorPattern(const std::string& name) {
  if (ColorPattern::getIndexByPattern(name) < 0) throw framework::utils::ArgumentError(name);
  _angle = 0;
  _colorPattern = name;
  draw();
}

void SunglassPatternModel::setAngle(unsigned quarterTurns) {
  _angle = quarterTurns;
  draw();
}

void SunglassPatternModel::setTextureScale(double value) {
  // The scale does not enter the tile; the redraw is what sends the update.
  _textureScale = value;
  draw();
}

std::vector<std::uint32_t> SunglassPatternModel::turnColors(const std::vector<std::uint32_t>& colors,
                                                            unsigned angle) {
  const std::size_t n = colors.size();
  std::vector<std::uint32_t> out(n);
  // An empty set skips the loop, so the modulo never divides by zero.
  for (std::size_t i = 0; i < n; ++i) out[(i + angle) % n] = colors[i];
  return out;
}

void SunglassPatternModel::draw() {
  if (!_clip) return;
  const auto colors = turnColors(ColorPattern::getPattern(_colorPattern), angle());
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const std::string name = "_color" + std::to_string(i);
    // A texture may lack some of the tinted parts; a missing one is skipped.
    if (!_clip->hasChild(name)) continue;
    auto part = _clip->child(name);
    runtime::geom::ColorTransform tint;
    tint.setColor(colors[i]);
    part->setColorTransform(tint);
  }
  // The _mask child, when present, sets the tile's size. Sizes round down but not below 1: 120.7
  // gives 120 and 0.4 gives 1.
  auto mask = _clip->hasChild("_mask") ? _clip->child("_mask") : nullptr;
  const double w = mask ? mask->width() : _clip->width();
  const double h = mask ? mask->height() : _clip->height();
  const int iw = std::max(1, static_cast<int>(std::floor(w)));
  const int ih = std::max(1, static_cast<int>(std::floor(h)));
  auto tile = std::make_shared<runtime::bitmap::BitmapData>(iw, ih, false, 0xFFFFFFFF);
  tile->draw(*_clip, runtime::geom::Matrix(), false);
  // Replaced, not redrawn in place: a holder of the earlier tile keeps it unchanged.
  _bitmapData = std::move(tile);
  dispatch(PATTERN_UPDATE);
}

void SunglassPatternModel::clear() {
  _matrix.reset();
  _angle = 0;
  _colorPattern = ColorPattern::MONOCHROME;
  _texturePattern = TexturePattern::patternNameList().front();
  // A loaded clip follows the id back, so the tile never shows another texture than named.
  if (_clip) {
    _clip = TexturePattern::getAssetByName(_texturePattern);
    _innerMatrix = runtime::geom::Matrix();
  }
  colorShuffleArray = {0, 1, 2, 3};
  draw();
  VeskModel::clear();
}

}  // namespace vesk::models::custom::sunglass::pattern
