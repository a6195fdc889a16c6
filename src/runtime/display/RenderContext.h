#pragma once

#include <cairo.h>

#include "runtime/geom/Matrix.h"

namespace runtime::display {

class Renderer;

// What an object's render hook paints with. The context's matrix already maps the object's
// local space to target pixels and its operator is the object's blend; the hook multiplies
// every paint by `alpha` and leaves the context's state as it found it (cairo_save/restore).
struct RenderContext {
  cairo_t* cr = nullptr;
  geom::Matrix matrix;
  double alpha = 1;
  bool forceSmoothing = false;
  Renderer* renderer = nullptr;
};

// The geom matrix as Cairo's.
inline cairo_matrix_t toCairo(const geom::Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return c;
}

}  // namespace runtime::display
