#pragma once

#include "runtime/bitmap/BlendMode.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::bitmap {

class BitmapData;

// How one draw into a bitmap is made.
struct DrawOptions {
  geom::Matrix matrix;
  geom::ColorTransform colorTransform;
  BlendMode blendMode = BlendMode::Normal;
  bool hasClip = false;
  geom::Rectangle clip;  // in target pixels
  bool smoothing = false;
};

// Anything BitmapData::draw can draw: a bitmap, or a display subtree (the display list
// implements this with its renderer, so bitmaps need not know the display list).
class IBitmapDrawable {
 public:
  virtual ~IBitmapDrawable() = default;
  virtual void drawInto(BitmapData& target, const DrawOptions& options) const = 0;
};

}  // namespace runtime::bitmap
