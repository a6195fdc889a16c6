/*
 * Makes font files known to fontconfig and Pango under names of the program's choosing, and builds
 * the descriptions and the context that text is laid out with. registerFont() reads a file's
 * family, weight and style and stores them under the name; describe() later turns that name back
 * into a Pango description, or falls back to a device font. Registration and layout share one font
 * map, so its caches must be told of each added file.
 */
#include "runtime/text/FontRegistry.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <stdexcept>

#include "runtime/core/Log.h"

namespace runtime::text {

FontRegistry& FontRegistry::instance() {
  static FontRegistry registry;
  return registry;
}

FontRegistry::FontRegistry() {
  FcInit();
  fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  // Takes cairo's default font backend when the FreeType one is not built in.
  if (!fontMap_) fontMap_ = pango_cairo_font_map_new();
}

void FontRegistry::registerFont(const std::string& name, const std::filesystem::path& file) {
  if (name.empty()) throw std::invalid_argument("FontRegistry::registerFont: empty font name");
  std::error_code ec;
  // The error_code form reports an unreadable path as false, so callers get the same
  // invalid_argument as for a missing file.
  if (!std::filesystem::is_regular_file(file, ec))
    throw std::invalid_argument("FontRegistry::registerFont: no font file " + file.string() + " for \"" + name + "\"");
  int count = 0;
  // Reads the first face of the file, index 0; this also serves as the test of whether it is a
  // font at all.
  FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &count);
  if (!pattern)
    throw std::invalid_argument("FontRegistry::registerFont: " + file.string() + " is not a font (\"" + name + "\")");
  Face face;
  face.file = file;
  FcChar8* family = nullptr;
  if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch && family)
    face.family = reinterpret_cast<const char*>(family);
  PangoFontDescription* d = pango_fc_font_description_from_pattern(pattern, FALSE);
  // Weight and style are taken through Pango's own conversion, so describe() can hand them back
  // unchanged.
  face.weight = pango_font_description_get_weight(d);
  face.style = pango_font_description_get_style(d);
  pango_font_description_free(d);
  FcPatternDestroy(pattern);
  if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(file.c_str())))
    throw std::invalid_argument("FontRegistry::registerFont: fontconfig refused " + file.string());
  // The font map caches what fontconfig offered; tell it the set changed.
  if (PANGO_IS_FC_FONT_MAP(fontMap_)) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap_));
  // The default map is the one SVG text renders with.
  PangoFontMap* shared = pango_cairo_font_map_get_default();
  if (PANGO_IS_FC_FONT_MAP(shared)) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(shared));
  // A context made earlier must drop what it worked out from the old font set.
  if (context_) pango_context_changed(context_);
  // Stored last, so a throw above leaves an earlier registration of the name as it was.
  faces_[name] = std::move(face);
}

bool FontRegistry::isRegistered(const std::string& name) const { return faces_.count(name) > 0; }

// Registered names win whether or not embeddedOnly is set. Without bold or italic, a registered
// face keeps the file's own weight and style, while a device font gets the normal ones.
PangoFontDescription* FontRegistry::describe(const std::string& name, double pixelSize, bool bold, bool italic,
                                             bool embeddedOnly) const {
  PangoFontDescription* d = pango_font_description_new();
  auto it = faces_.find(name);
  if (it != faces_.end()) {
    pango_font_description_set_family(d, it->second.family.c_str());
    pango_font_description_set_weight(d, bold ? PANGO_WEIGHT_BOLD : static_cast<PangoWeight>(it->second.weight));
    pango_font_description_set_style(d, italic ? PANGO_STYLE_ITALIC : static_cast<PangoStyle>(it->second.style));
  } else {
    if (embeddedOnly && !name.empty() && !warned_[name]) {
      warned_[name] = true;
      core::Log::warn("Font \"" + name + "\" is not registered; using the device font");
    }
    // With embeddedOnly the unknown name is dropped altogether. Otherwise "Foo" becomes the list
    // "Foo,Noto Sans CJK JP" under the default device font.
    const std::string& family = (embeddedOnly || name.empty()) ? deviceFont_ : name;
    // A device font list falls back to the Japanese UI font for glyphs the named one lacks.
    pango_font_description_set_family(d, (family + "," + deviceFont_).c_str());
    pango_font_description_set_weight(d, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  }
  // Pango counts sizes in 1/1024 units: 12 pixels become 12288. Sizes below 1, zero and negatives
  // included, are raised to 1.
  pango_font_description_set_absolute_size(d, std::max(1.0, pixelSize) * PANGO_SCALE);
  return d;
}

// Built on first use and kept by the registry; callers borrow the pointer and must not release it.
PangoContext* FontRegistry::context() {
  if (!context_) {
    context_ = pango_font_map_create_context(fontMap_);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting is off for shapes and metrics, so a layout keeps its proportions when it is drawn at
    // another scale.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    // At 72 dpi one point equals one unit, so point sizes and pixel sizes agree.
    pango_cairo_context_set_resolution(context_, 72);
    pango_context_set_round_glyph_positions(context_, FALSE);
  }
  return context_;
}

}  // namespace runtime::text
