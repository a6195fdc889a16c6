#pragma once

#include <cairo.h>

#include "runtime/bitmap/BitmapData.h"

namespace runtime::display {

// Cairo paints of large images cut in bands of rows over the worker pool, each band through
// surfaces of its own over the same pixels (Cairo objects are not shared between threads).
// Only paints whose bands give exactly the bytes of one paint are cut.
class BandedPaint {
 public:
  // Below this many target pixels a pass costs less than waking the workers.
  static constexpr double kBandPixels = 1 << 18;

  // Paints `source` through `matrix` (source pixels to the device pixels of `cr`), cut to the
  // source's rectangle, with `filter` and `alpha`, as a paint on `cr` with that matrix would.
  // Done only where the paint is large, `cr` draws straight onto an image with no clip and the
  // default operator and antialias, the filter is bilinear or good, and `matrix` scales each
  // axis by a power of two with no turn (the sample positions then step the same in a band as
  // in the whole). Returns false, having painted nothing, where it is not done.
  static bool paintBitmap(cairo_t* cr, const bitmap::BitmapData& source, const cairo_matrix_t& matrix,
                          cairo_filter_t filter, double alpha);

  // Fills the rectangle (x, y, w, h) in the user space of `cr` with the colour (r, g, b, a), as
  // a fill of that rectangle on `cr` would. Done only where the fill is large, `cr` draws
  // straight onto an image with no clip and the default operator and antialias, and the
  // rectangle lands on whole device pixels with no turn. Returns false, having painted nothing,
  // where it is not done.
  static bool fillRect(cairo_t* cr, double x, double y, double w, double h, double r, double g, double b, double a);

  // The pixels of a bitmap, taken on the thread that owns it, for work on other threads.
  struct Pixels {
    unsigned char* data = nullptr;
    int width = 0, height = 0, stride = 0;
    static Pixels of(const bitmap::BitmapData& bitmap);
  };

  // Blends `layer`, its top left corner on whole pixel (x, y) of `target`, over the pixels of
  // `target` in [x0, x1) x [y0, y1) with OVER and `alpha`, as a paint of the layer there would.
  // Safe on several threads at once for rows that do not meet; the owner of `target` marks it
  // dirty afterwards.
  static void blendRows(const Pixels& target, int x0, int y0, int x1, int y1, const Pixels& layer, int x, int y,
                        double alpha);
};

}  // namespace runtime::display
