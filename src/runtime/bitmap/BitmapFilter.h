#pragma once

#include <memory>

#include "runtime/geom/Rectangle.h"

namespace runtime::bitmap {

class BitmapData;

// A filter (blur, glow, colour matrix) applied to a bitmap's pixels; display objects carry
// a list of them and the renderer applies them to the object's composed image.
class BitmapFilter {
 public:
  virtual ~BitmapFilter() = default;
  // Filters `source`'s pixels inside sourceRect into `target` at the same place
  // (source and target may be the same bitmap).
  virtual void apply(const BitmapData& source, const geom::Rectangle& sourceRect, BitmapData& target) const = 0;
  // How far the filter reaches beyond the bounds it is given (a blur spreads).
  virtual geom::Rectangle outset(const geom::Rectangle& bounds) const { return bounds; }
  virtual std::shared_ptr<BitmapFilter> clone() const = 0;
};

}  // namespace runtime::bitmap
