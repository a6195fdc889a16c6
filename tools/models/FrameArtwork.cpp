/*
 * Draws a spectacle frame's front view as SVG text and turns it into gallery PNGs held in memory.
 * One private routine builds the drawing from the model's measurements in millimetres and the
 * chosen look, writing a marker where a flat colour belongs. Title drawings keep that marker for a
 * later tint; coloured drawings replace it, and the gallery picture renders such a drawing onto a
 * white canvas. The looks come from fixed tables keyed by model code and colour code, and an
 * unknown key throws.
 */
#include "FrameArtwork.h"

#include <librsvg/rsvg.h>

#include <cairo.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

#include "MeshBuilder.h"

namespace vesk::tools::models {

namespace {

using Kind = FrameLook::Kind;

// The size of a finished gallery picture. The drawing itself is made smaller, then enlarged and
// centred on this canvas.
constexpr int kGalleryWidth = 800;
constexpr int kGalleryHeight = 334;

// The frame colours as the 3D preview renders them under its light, read off its front view
// (the model's near-black frame texture with the colour's offsets added, then lit).
const std::map<std::string, std::string>& eyeglassColours(const std::string& code) {
  static const std::map<std::string, std::string> pva21 = {{"76", "#9a3a5a"}, {"84", "#6a2a2a"}, {"82", "#98683a"}};
  static const std::map<std::string, std::string> others = {
      {"34", "#2a4a3a"}, {"58", "#3a3a6a"}, {"78", "#8a2a3a"}, {"84", "#7a4a3a"}, {"94", "#2c2c2c"}, {"03", "#f4a8b8"}};
  // The model code matters because a colour code is not unique: "84" has a different value in each
  // table. The whole prefix is tested, so PVA-22B models use the second table.
  return code.rfind("PVA-21B", 0) == 0 ? pva21 : others;
}

// The order here is the order in which looks() returns them. Every code listed for a model also
// needs an entry in the colour table that looks() consults for it, or the look-up there throws.
const std::vector<std::string>& colourList(const std::string& code) {
  static const std::map<std::string, std::vector<std::string>> lists = {
      {"KVA-21B-731", {"58", "84", "94"}},
      {"KVA-21B-732", {"58", "84", "94"}},
      {"PVA-21B-847", {"76", "84", "82"}},
      {"PVA-21B-848", {"76", "84", "82"}},
      {"KVA-22B-418", {"34", "58", "78", "84", "94"}},
      {"KVA-22B-419", {"34", "58", "78", "84", "94"}},
      {"PVA-22B-253", {"03", "58", "78", "84", "94"}},
      {"PVA-22B-254", {"03", "58", "78", "84", "94"}},
      {"TVA-22B-390", {"100", "94", "284", "252", "02", "282", "43", "14", "92", "24"}},
  };
  return lists.at(code);
}

// Each value repeats its key as the look's own colour code, so the two must be changed together.
// The last field, the spot colour, is filled only for the tortoiseshell looks.
FrameLook sunglassLook(const std::string& colour) {
  static const std::map<std::string, FrameLook> looks = {
      {"100", {"100", Kind::Clear, "#d8dee2", ""}},
      {"94", {"94", Kind::Flat, "#262626", ""}},
      {"284", {"284", Kind::Flat, "#b86858", ""}},
      {"252", {"252", Kind::Flat, "#28b0f0", ""}},
      {"02", {"02", Kind::Flat, "#f4dcf4", ""}},
      {"282", {"282", Kind::Flat, "#ecec58", ""}},
      {"43", {"43", Kind::Flat, "#a0b080", ""}},
      {"14", {"14", Kind::Flat, "#ec6c6c", ""}},
      // The frame textures of the two tortoiseshell colours, with their colour offsets.
      {"92", {"92", Kind::Tortoise, "#f4b088", "#8a6656"}},
      {"24", {"24", Kind::Tortoise, "#f4c878", "#986838"}},
  };
  return looks.at(colour);
}

// A fixed single decimal keeps the drawing's text short and its number format uniform: 12 becomes
// "12.0" and 12.34 becomes "12.3".
std::string fmt(double v) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(1);
  out << v;
  return out.str();
}

// Maps frame millimetres (y up, centred) to picture pixels (y down).
struct Place {
  // Pixels per millimetre; cx and cy are the pixel where the frame's centre lands.
  double scale;
  double cx;
  double cy;
  // Subtracting y turns the axis over. With scale 2 and the centre at (100, 50), the point (10, 5)
  // becomes "120.0 40.0".
  std::string point(const glm::vec2& p) const { return fmt(cx + p.x * scale) + " " + fmt(cy - p.y * scale); }
  double len(double mm) const { return mm * scale; }
};

// Needs at least one point, as the first is read without a check. The closing Z draws the last
// edge, so the first point need not be repeated at the end.
std::string closedPath(const Place& at, const std::vector<glm::vec2>& points) {
  std::string d = "M";
  d += at.point(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) {
    d += " L";
    d += at.point(points[i]);
  }
  d += " Z";
  return d;
}

// The marker stands in for flat colours only. Clear and tortoiseshell looks have colours of their
// own, so their drawings come out finished even when a tint is asked for.
std::string lookFill(const FrameLook& look, bool tint) {
  if (look.kind == Kind::Tortoise) return "url(#tortoise)";
  return tint && look.kind == Kind::Flat ? "#TINT" : look.base;
}

std::string svg(const CatalogueModel& model, const FrameLook& look, int width, int height, bool tint) {
  const EyeglassShape& s = model.shape;
  // Distance from the frame's middle to a lens centre: half the bridge, one rim and the lens
  // half-width. Both sides are drawn from this one value with the sign changed.
  const float cx = s.a + s.rim + s.bridge / 2.0f;
  const float hingeX = cx + s.a + s.rim + 2.5f;
  const float hingeY = model.sunglass ? s.b * 0.35f : s.b * 0.2f;
  // Fits the span between the hinges, with 2 mm more at either end, into 88% of the width. For a
  // hinge at 68 mm that is 140 mm, so a 422-pixel picture gets 371.36 / 140, or about 2.65 pixels
  // per millimetre. The height plays no part in the scale, so it must leave enough room.
  Place at{width * 0.88 / (2.0 * (hingeX + 2.0)), width / 2.0, height * 0.47};
  const std::string fill = lookFill(look, tint);

  std::ostringstream out;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height << "\" viewBox=\"0 0 "
      << width << " " << height << "\" data-frame-shape=\"" << s.id << "\" data-frame-model=\"" << model.code << "\"";
  // A frame in colours of its own names them, for the look to be checked against the model.
  if (look.kind != Kind::Flat) out << " data-frame-base=\"" << look.base << "\"";
  if (look.kind == Kind::Tortoise) out << " data-frame-spot=\"" << look.spot << "\"";
  out << ">\n";
  // The fill of a tortoiseshell frame refers to this pattern by its id, so the id must stay the
  // same as in lookFill.
  if (look.kind == Kind::Tortoise) {
    out << "<defs><pattern id=\"tortoise\" patternUnits=\"userSpaceOnUse\" width=\"58\" height=\"46\">"
        << "<rect width=\"58\" height=\"46\" fill=\"" << look.base << "\"/><g fill=\"" << look.spot << "\">"
        << "<ellipse cx=\"12\" cy=\"10\" rx=\"11\" ry=\"6\" transform=\"rotate(25 12 10)\" opacity=\"0.85\"/>"
        << "<ellipse cx=\"40\" cy=\"18\" rx=\"9\" ry=\"5\" transform=\"rotate(-30 40 18)\" opacity=\"0.7\"/>"
        << "<ellipse cx=\"22\" cy=\"35\" rx=\"12\" ry=\"5\" transform=\"rotate(10 22 35)\" opacity=\"0.9\"/>"
        << "<ellipse cx=\"50\" cy=\"40\" rx=\"6\" ry=\"4\" opacity=\"0.6\"/></g></pattern></defs>\n";
  }
  // Lenses: clear glass on eyeglasses; the darkened print texture on sunglasses.
  std::string lenses;
  std::string rims;
  for (int side : {-1, 1}) {
    const glm::vec2 c(side * cx, 0.0f);
    // The lens is 0.6 mm larger than the opening on every side. The rims are painted later and
    // cover the excess, so no background shows between glass and rim.
    lenses += closedPath(at, superellipse(c, s.a + 0.6f, s.b + 0.6f, s.n, 56)) + " ";
    // Each rim is two outlines in one path, outer then inner. The even-odd rule used when it is
    // painted leaves the inner one as a hole; without it the rim would cover the lens.
    rims += closedPath(at, superellipse(c, s.a + s.rim, s.b + s.rim, s.n, 56)) + " ";
    rims += closedPath(at, superellipse(c, s.a, s.b, s.n, 56)) + " ";
  }
  if (model.sunglass) out << "<path d=\"" << lenses << "\" fill=\"#585a5c\" fill-opacity=\"0.95\"/>\n";
  else out << "<path d=\"" << lenses << "\" fill=\"#e6eef3\" fill-opacity=\"0.6\"/>\n";

  // Clear frames are pale and partly see-through, so they get a grey outline to stand out from a
  // white background. For other looks both strings are empty.
  const std::string outline = look.kind == Kind::Clear ? " stroke=\"#a9b3ba\" stroke-width=\"2\"" : "";
  const std::string opacity = look.kind == Kind::Clear ? " fill-opacity=\"0.75\"" : "";
  // End pieces from the rims' outer sides to the hinges, under the rims.
  for (int side : {-1, 1}) {
    // Starts halfway across the rim, so that the rim painted afterwards hides the joint. The two
    // corners lie 3.5 mm above and below the hinge height, which gives the 7 mm used for the
    // rectangle.
    const glm::vec2 from(side * (cx + s.a + s.rim * 0.5f), hingeY + 3.5f);
    const glm::vec2 to(side * hingeX, hingeY - 3.5f);
    // On the left side the hinge lies further left than the rim, on the right side it is the other
    // way round. SVG wants the left edge and a positive width, hence the minimum here and the
    // absolute value below.
    const double x0 = std::min(at.cx + from.x * at.scale, at.cx + to.x * at.scale);
    out << "<rect x=\"" << fmt(x0) << "\" y=\"" << fmt(at.cy - from.y * at.scale) << "\" width=\""
        << fmt(std::fabs(to.x - from.x) * at.scale) << "\" height=\"" << fmt(at.len(7.0)) << "\" rx=\""
        << fmt(at.len(1.5)) << "\" fill=\"" << fill << "\"" << opacity << outline << "/>\n";
    if (!model.sunglass) {
      // The metal hinge in front of the temple.
      out << "<rect x=\"" << fmt(at.cx + side * hingeX * at.scale - at.len(2.2)) << "\" y=\""
          << fmt(at.cy - (hingeY + 4.0) * at.scale) << "\" width=\"" << fmt(at.len(4.4)) << "\" height=\""
          << fmt(at.len(8.0)) << "\" fill=\"#b8b8b8\"/>\n";
    }
  }
  out << "<path d=\"" << rims << "\" fill-rule=\"evenodd\" fill=\"" << fill << "\"" << opacity << outline << "/>\n";
  // Bridge: the same shallow arch as the model's.
  const float x0 = cx - s.a - s.rim * 0.5f;
  // The bridge ends sit halfway across the rims, since x0 is half the bridge plus half a rim: with
  // an 18 mm bridge and 4 mm rims it is 11 mm.
  const float y0 = s.b * 0.45f;
  out << "<path d=\"";
  for (int i = 0; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 12.0f;
    // t runs from 0 to 1 over 13 points, taking x from -x0 to x0. The sine adds nothing at the
    // ends and 3.5 mm in the middle, at t = 0.5.
    const glm::vec2 p(-x0 + 2.0f * x0 * t, y0 + 3.5f * std::sin(static_cast<float>(M_PI) * t));
    out << (i == 0 ? "M" : " L") << at.point(p);
  }
  // The bridge is a stroked line, not a filled shape. A tortoiseshell bridge takes the plain spot
  // colour in place of the pattern; a flat one takes the same fill as the rims, marker included.
  out << "\" fill=\"none\" stroke=\"" << (look.kind == Kind::Tortoise ? look.spot : fill) << "\" stroke-width=\""
      << fmt(at.len(3.5)) << "\"" << (look.kind == Kind::Clear ? " stroke-opacity=\"0.75\"" : "") << "/>\n";
  // A glint on each lens.
  for (int side : {-1, 1}) {
    // The offsets are not multiplied by side, so both glints slant the same way, as from a single
    // light, and are not mirrored.
    const glm::vec2 a(side * cx - s.a * 0.55f, s.b * 0.15f);
    const glm::vec2 b(side * cx - s.a * 0.2f, s.b * 0.5f);
    out << "<path d=\"M" << at.point(a) << " L" << at.point(b) << "\" stroke=\"#ffffff\" stroke-opacity=\"0.8\" "
        << "stroke-width=\"" << fmt(at.len(1.6)) << "\" stroke-linecap=\"round\"/>\n";
  }
  out << "</svg>\n";
  return out.str();
}

void replaceTint(std::string& text, const std::string& colour) {
  // The marker occurs several times in one drawing, in the end pieces, rims and bridge. The search
  // restarts after each replacement, so the colour must not contain the marker.
  for (std::size_t at; (at = text.find("#TINT")) != std::string::npos;) text.replace(at, 5, colour);
}

// Appends the encoded picture to out, with one text chunk for each key and value pair. The surface
// stays the caller's to destroy, on failure too.
void writePng(cairo_surface_t* surface, const std::vector<std::pair<std::string, std::string>>& texts,
              std::vector<std::uint8_t>& out) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<png_byte> rgb(static_cast<std::size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    png_byte* dst = rgb.data() + static_cast<std::size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x, dst += 3) {
      // The surface has no alpha, so the colours need no division; the casts keep the low eight
      // bits and drop the unused top byte.
      dst[0] = static_cast<png_byte>(src[x] >> 16);
      dst[1] = static_cast<png_byte>(src[x] >> 8);
      dst[2] = static_cast<png_byte>(src[x]);
    }
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng jumps back here on an error. The encoder is freed before the exception leaves, and out
  // may already hold part of a picture.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot encode a gallery picture");
  }
  // Sends the encoder's output to the vector, whose address travels as libpng's I/O pointer.
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep bytes, png_size_t n) {
        auto* v = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
        v->insert(v->end(), bytes, bytes + n);
      },
      nullptr);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_text> chunks(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    chunks[i].compression = PNG_TEXT_COMPRESSION_NONE;
    // The chunk fields are not const, hence the casts; they borrow the strings in texts, which
    // outlive the call that hands them over.
    chunks[i].key = const_cast<char*>(texts[i].first.c_str());
    chunks[i].text = const_cast<char*>(texts[i].second.c_str());
    chunks[i].text_length = texts[i].second.size();
  }
  // Has to come before png_write_info, which writes the text chunks set so far ahead of the
  // pixels.
  png_set_text(png, info, chunks.data(), static_cast<int>(chunks.size()));
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) png_write_row(png, rgb.data() + static_cast<std::size_t>(y) * w * 3);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
}

}  // namespace

std::vector<FrameLook> FrameArtwork::looks(const CatalogueModel& model) {
  std::vector<FrameLook> out;
  for (const auto& colour : colourList(model.code)) {
    // Sunglass looks come whole from their table, while an eyeglass look is always flat and is put
    // together here from its colour code and the model's table.
    if (model.sunglass) out.push_back(sunglassLook(colour));
    else out.push_back({colour, Kind::Flat, eyeglassColours(model.code).at(colour), ""});
  }
  return out;
}

std::string FrameArtwork::titleSvg(const CatalogueModel& model, const FrameLook& look, int width, int height) {
  return svg(model, look, width, height, true);
}

std::string FrameArtwork::coloredSvg(const CatalogueModel& model, const FrameLook& look, int width, int height) {
  auto text = svg(model, look, width, height, true);
  // Changes nothing for a clear or tortoiseshell look, whose drawing has no marker.
  replaceTint(text, look.base);
  return text;
}

// Renders the coloured drawing and returns the PNG's bytes. A drawing that cannot be parsed,
// rendered or encoded ends in an exception, with the surface and handle released first.
std::vector<std::uint8_t> FrameArtwork::galleryPicture(const CatalogueModel& model, const FrameLook& look) {
  const int w = model.sunglass ? 414 : 422;
  const int h = model.sunglass ? 243 : 231;
  const std::string text = coloredSvg(model, look, w, h);
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (!handle) {
    std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error(model.code + ": " + why);
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kGalleryWidth, kGalleryHeight);
  cairo_t* cr = cairo_create(surface);
  // The canvas starts out black, and the lenses are partly transparent, so white must be painted
  // before the frame.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const double scale = 1.35;
  // Centres the enlarged drawing. Eyeglasses come to 569.7 by 311.85 pixels, leaving about 115 at
  // the sides and 11 above and below; sunglasses are 328.05 high, just inside the 334 available. A
  // larger scale or drawing height has to be checked against that.
  RsvgRectangle viewport{(kGalleryWidth - w * scale) / 2.0, (kGalleryHeight - h * scale) / 2.0, w * scale, h * scale};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  // Neither the context nor the handle is needed after rendering, so releasing them before the
  // check serves success and failure alike.
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!drawn) {
    std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    cairo_surface_destroy(surface);
    throw std::runtime_error(model.code + ": " + why);
  }
  const std::string sku = model.code + "-" + look.colorCode;
  std::vector<std::uint8_t> out;
  // The surface is a plain pointer, so an exception from the encoder has to be caught to destroy
  // it, then passed on unchanged.
  try {
    writePng(surface, {{"frameShape", model.shape.id}, {"sku", sku}}, out);
  } catch (...) {
    cairo_surface_destroy(surface);
    throw;
  }
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace vesk::tools::models
