/*
 * Wraps one PangoLayout that update configures and measures and paint later draws. Pango works in
 * integer units, PANGO_SCALE to the pixel, so values are multiplied on the way in and divided on
 * the way out. The colour and horizontal offset kept by update are applied only in paint, so a new
 * colour also has to go through update.
 */
#include "runtime/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/text/FontRegistry.h"

namespace runtime::text {

TextLayout::TextLayout() { layout_ = pango_layout_new(FontRegistry::instance().context()); }

TextLayout::~TextLayout() {
  if (layout_) g_object_unref(layout_);
}

void TextLayout::update(const std::string& utf8, const TextFormat& format, bool embeddedOnly, bool multiline,
                        double wrapWidth, double alignWidth) {
  format_ = format;
  // The shared context may have learnt new fonts since this layout was made.
  pango_layout_context_changed(layout_);
  PangoFontDescription* desc =
      FontRegistry::instance().describe(format.font, format.size, format.bold, format.italic, embeddedOnly);
  // Pango keeps its own copy of the description, so this one is freed here.
  pango_layout_set_font_description(layout_, desc);
  pango_font_description_free(desc);

  std::string shown = utf8;
  // Replacing single bytes keeps the UTF-8 valid, because bytes of multi-byte characters are all
  // 0x80 or above. A "\r\n" pair becomes two spaces.
  if (!multiline) std::replace_if(shown.begin(), shown.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  pango_layout_set_text(layout_, shown.c_str(), static_cast<int>(shown.size()));
  pango_layout_set_single_paragraph_mode(layout_, !multiline);

  PangoAttrList* attrs = pango_attr_list_new();
  if (format.letterSpacing != 0)
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(std::lround(format.letterSpacing * PANGO_SCALE))));
  // Fonts are kerned by default, so the feature has to be switched off explicitly. The list takes
  // ownership of each inserted attribute.
  if (!format.kerning) pango_attr_list_insert(attrs, pango_attr_font_features_new("kern 0"));
  pango_layout_set_attributes(layout_, attrs);
  pango_attr_list_unref(attrs);
  pango_layout_set_spacing(layout_, static_cast<int>(std::lround(format.leading * PANGO_SCALE)));

  const double margins = format.leftMargin + format.rightMargin;
  if (wrapWidth > 0) {
    // At least one pixel is left when the margins use up the width, since a negative width would
    // turn wrapping off. A wrapWidth of 96 with margins 4 and 2 gives 90 pixels.
    pango_layout_set_width(layout_, static_cast<int>(std::max(1.0, wrapWidth - margins) * PANGO_SCALE));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  } else {
    pango_layout_set_width(layout_, -1);
  }
  pango_layout_set_justify(layout_, format.align == TextAlign::Justify);
  pango_layout_set_alignment(layout_, format.align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                      : format.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_LEFT);

  PangoRectangle ink, logical;
  pango_layout_get_extents(layout_, &ink, &logical);
  const double lw = logical.width / double(PANGO_SCALE);
  // Empty text reports no width, not even its margins, while the height still comes from Pango's
  // one empty line.
  textWidth_ = shown.empty() ? 0 : lw + margins;
  textHeight_ = logical.height / double(PANGO_SCALE);
  // Pango aligns within its wrap width; without one, align within the given width here.
  // A wrapped layout already places each line within its width; the logical x only tells
  // where the widest line starts.
  offsetX_ = format.leftMargin + (wrapWidth > 0 ? 0.0 : logical.x / double(PANGO_SCALE));
  if (wrapWidth <= 0 && alignWidth > 0) {
    // With alignWidth 96, margins totalling 6 and text 50 wide, room is 40: centring adds 20,
    // right alignment 40. Text wider than the space makes room negative and moves the start left.
    const double room = alignWidth - margins - lw;
    if (format.align == TextAlign::Center) offsetX_ += room / 2;
    if (format.align == TextAlign::Right) offsetX_ += room;
  }
}

int TextLayout::lineCount() const { return pango_layout_get_line_count(layout_); }

double TextLayout::baseline() const { return pango_layout_get_baseline(layout_) / double(PANGO_SCALE); }

void TextLayout::paint(cairo_t* cr, double x, double y, double alpha) const {
  cairo_save(cr);
  const std::uint32_t c = format_.color;
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, alpha);
  cairo_move_to(cr, x + offsetX_ - 0, y);
  pango_cairo_show_layout(cr, layout_);
  cairo_restore(cr);
}

}  // namespace runtime::text
