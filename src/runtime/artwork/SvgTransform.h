#pragma once

#include <string_view>

#include "runtime/geom/Matrix.h"

namespace runtime::artwork {

// SVG's transform attribute: a list of matrix, translate, scale, rotate, skewX and skewY.
class SvgTransform {
 public:
  // The matrix that maps the element's coordinates into its parent's. An empty text gives
  // the identity; a malformed one throws std::invalid_argument quoting it.
  static geom::Matrix parse(std::string_view text);
};

}  // namespace runtime::artwork
