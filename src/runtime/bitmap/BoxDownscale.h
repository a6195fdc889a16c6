#pragma once

#include <memory>

#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::bitmap {

class BitmapData;

// A smooth downscale of a bitmap by an upright matrix (scales and flips, no turn), done as one
// box pre-filter: each target pixel is the average of the source area it covers. That is the
// look of Cairo's good filter when it shrinks (a box kernel over a box reconstruction), for a
// fraction of the time its general convolution path takes.
class BoxDownscale {
 public:
  // Whether `m` is a shrink this handles (both axes at 0.75 or less, up to 1/16).
  static bool handles(const geom::Matrix& m);
  // The source drawn through `m`, premultiplied, as an image of `area` (whole target pixels);
  // null when nothing of it falls there.
  static std::unique_ptr<BitmapData> resample(const BitmapData& source, const geom::Matrix& m,
                                              const geom::Rectangle& area);
};

}  // namespace runtime::bitmap
