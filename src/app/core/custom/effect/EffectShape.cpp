/*
 * Manages four stacked shapes that are drawn on separately and combined by blend mode. A change of
 * type swaps in fresh shapes before setting their blending, while the same type only wipes the
 * drawings.
 */
#include "app/core/custom/effect/EffectShape.h"

#include "app/core/custom/effect/EffectShapeType.h"
#include "app/framework/utils/ArgumentError.h"

namespace vesk::core::custom::effect {

EffectShape::EffectShape(const std::string& type) {
  replaceLayers();
  setType(type);
}

void EffectShape::setType(const std::string& type) {
  if (type == _type) {
    clear();
    return;
  }
  _type = type;
  replaceLayers();
  runtime::bitmap::BlendMode mode = runtime::bitmap::BlendMode::Normal;
  if (type == EffectShapeType::MULTIPLY) mode = runtime::bitmap::BlendMode::Multiply;
  else if (type == EffectShapeType::SCREEN) mode = runtime::bitmap::BlendMode::Screen;
  else if (type != EffectShapeType::DEFAULT)
    throw framework::utils::ArgumentError("パラメータ type に不正な値が使用されました。");
  // Starts at 1: the plain layer keeps its default blending whatever the type.
  for (int i = 1; i < 4; ++i) _layers[i]->setBlendMode(mode);
}

void EffectShape::replaceLayers() {
  for (auto& layer : _layers) {
    if (!layer) continue;
    layer->graphics().clear();
    layer->removeFromParent();
  }
  // Added in index order, which stacks the plain layer at the bottom and the blue one on top.
  for (auto& layer : _layers) {
    layer = std::make_shared<runtime::display::Shape>();
    addChild(layer);
  }
}

void EffectShape::clear() {
  // Empty slots are skipped, so this can also be called after dispose().
  for (auto& layer : _layers)
    if (layer) layer->graphics().clear();
}

void EffectShape::dispose() {
  for (auto& layer : _layers) {
    if (!layer) continue;
    layer->graphics().clear();
    layer->removeFromParent();
    layer.reset();
  }
}

}  // namespace vesk::core::custom::effect
