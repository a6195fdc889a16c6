#pragma once

#include <cairo.h>

#include <string>

#include "runtime/geom/Rectangle.h"
#include "runtime/text/TextFormat.h"

typedef struct _PangoLayout PangoLayout;

namespace runtime::text {

// One laid-out block of text with Pango: the text of a field in one format, wrapped to a
// width or not. Coordinates are the field's own, without the 2-pixel gutter of a field.
class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // Lays out again. wrapWidth <= 0 means no wrapping; alignment applies within alignWidth
  // (the field's inner width) when it is given.
  void update(const std::string& utf8, const TextFormat& format, bool embeddedOnly, bool multiline,
              double wrapWidth, double alignWidth);

  // Width of the widest line including the margins, and height of all lines.
  double textWidth() const { return textWidth_; }
  double textHeight() const { return textHeight_; }
  int lineCount() const;
  // The first line's baseline from the top.
  double baseline() const;

  // Paints the text with its top-left at (x, y) in the context's current space.
  void paint(cairo_t* cr, double x, double y, double alpha) const;

 private:
  PangoLayout* layout_ = nullptr;
  TextFormat format_;
  double textWidth_ = 0;
  double textHeight_ = 0;
  double offsetX_ = 0;
};

}  // namespace runtime::text
