#include "app/core/custom/effect/MosaicEffect.h"

#include <cmath>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Shape.h"

namespace vesk::core::custom::effect {

namespace {
runtime::geom::Matrix transform;
}

std::shared_ptr<impl::IEffector> MosaicEffect::clone() const {
  auto copy = std::make_shared<MosaicEffect>();
  copy->setValue(value());
  return copy;
}

void MosaicEffect::$update(runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& result) {
  const double v = value();
  if (v < MIN_VALUE) {
    copySource(source, result);
    return;
  }
  result.fillRect(result.rect(), 0);
  const double k = factor(v);
  runtime::bitmap::BitmapData scratch(static_cast<int>(std::ceil(source.width() * k)),
                                      static_cast<int>(std::ceil(source.height() * k)), true, 0);
  transform = runtime::geom::Matrix(k, 0, 0, k, 0, 0);
  // The last cells reach past the layer's edge; sampling there repeats the edge pixels, so
  // the blocks cut by the edge keep the colour of what they cover.
  runtime::display::Shape cells;
  cells.graphics().beginBitmapFill(std::shared_ptr<runtime::bitmap::BitmapData>(&source, [](auto*) {}), transform,
                                   false, true);
  cells.graphics().drawRect(0, 0, scratch.width(), scratch.height());
  cells.graphics().endFill();
  scratch.draw(cells);
  transform = runtime::geom::Matrix(1 / k, 0, 0, 1 / k, 0, 0);
  result.draw(scratch, transform, false);
}

}  // namespace vesk::core::custom::effect
