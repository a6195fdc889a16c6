// Packs each picture folder under <atlases>/src into one sheet: <name>.png with <name>.xml, and
// the half-size <name>_quart.png with <name>_quart.xml. A folder's regions.txt lists its
// regions in order: a name, then optionally the picture file (default: the name plus .svg) and
// a colour that replaces "#TINT" in the picture, so one drawing serves every colour of a model.
#include <librsvg/rsvg.h>

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AtlasPacker.h"

namespace fs = std::filesystem;
using vesk::tools::atlases::AtlasPacker;
using vesk::tools::atlases::PackedRegion;

namespace {

// One line of regions.txt. The svg member is this entry's own copy of the drawing with the colour
// already put in, so several entries can share a file and differ in tint.
struct Entry {
  std::string name;
  std::string file;
  std::string tint;
  std::string svg;
};

std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<Entry> readList(const fs::path& folder) {
  std::istringstream lines(readText(folder / "regions.txt"));
  std::vector<Entry> out;
  std::string line;
  while (std::getline(lines, line)) {
    // A comment needs its '#' in the first column. Lines of blanks get past this test and are
    // dropped by the empty-name test below.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    Entry e;
    // Words that are absent leave their strings empty, which is what the defaults below look for.
    // The tint is the third word, so a tinted entry must spell out its file name.
    words >> e.name >> e.file >> e.tint;
    if (e.name.empty()) continue;
    if (e.file.empty()) e.file = e.name + ".svg";
    e.svg = readText(folder / e.file);
    if (!e.tint.empty()) {
      // The search starts from the beginning after every replacement, so the loop ends only if the
      // colour does not itself contain the marker.
      for (std::size_t at; (at = e.svg.find("#TINT")) != std::string::npos;) e.svg.replace(at, 5, e.tint);
    } else if (e.svg.find("#TINT") != std::string::npos) {
      // Stops the run here, where the entry can be named, before the marker reaches the renderer
      // as a colour.
      throw std::runtime_error(e.name + ": " + e.file + " needs a colour for #TINT");
    }
    out.push_back(std::move(e));
  }
  return out;
}

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Parses the entry's drawing and reports its size through width and height, which are set only on
// success.
Handle load(const Entry& e, int& width, int& height) {
  GError* error = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(e.svg.data()), e.svg.size(), &error);
  if (!h) {
    std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error(e.name + ": " + e.file + ": " + why);
  }
  // Owned from here on, so the size check below can throw without leaking the handle.
  Handle handle(h, g_object_unref);
  gdouble w = 0, hh = 0;
  // The packer places regions in whole pixels, so a picture 12.5 pixels wide is refused and not
  // rounded.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hh) || w != std::floor(w) || hh != std::floor(hh))
    throw std::runtime_error(e.name + ": " + e.file + " has no whole-pixel width and height");
  width = static_cast<int>(w);
  height = static_cast<int>(hh);
  return handle;
}

// Straight-alpha RGBA rows, unfiltered and lightly deflated: the sheets are decoded on the
// first look-up of a screen, where inflating fast matters more than a small file.
void writePng(cairo_surface_t* s, const fs::path& p) {
  // Drawing that cairo still holds back must reach the pixel memory before it is read directly.
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<png_byte> rgba(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Rows are found by stride, which may be larger than four bytes times the width. Reading whole
    // 32-bit words puts alpha in the top byte whatever the machine's byte order.
    const auto* src = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    png_byte* dst = rgba.data() + static_cast<std::size_t>(y) * w * 4;
    for (int x = 0; x < w; ++x, dst += 4) {
      const std::uint32_t px = src[x];
      const unsigned a = px >> 24;
      // Cairo stores colours multiplied by alpha, while PNG wants them straight. Adding a / 2
      // rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 has no
      // colour to recover and must not be divided by.
      auto un = [a](unsigned c) { return static_cast<png_byte>(a == 0 ? 0 : (c * 255 + a / 2) / a); };
      dst[0] = un((px >> 16) & 0xFF);
      dst[1] = un((px >> 8) & 0xFF);
      dst[2] = un(px & 0xFF);
      dst[3] = static_cast<png_byte>(a);
    }
  }
  FILE* file = std::fopen(p.string().c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + p.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point, so it has to be set before the calls
  // below. The branch frees the encoder and closes the file, then turns the error into an
  // exception.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    throw std::runtime_error("cannot encode " + p.string());
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) png_write_row(png, rgba.data() + static_cast<std::size_t>(y) * w * 4);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

// Reads, packs, draws and writes one folder, whose own name becomes the name of its four output
// files.
void packFolder(const fs::path& folder, const fs::path& outDir) {
  const std::string name = folder.filename().string();
  auto entries = readList(folder);
  std::vector<Handle> handles;
  std::vector<PackedRegion> regions;
  for (const auto& e : entries) {
    PackedRegion r;
    r.name = e.name;
    // Handles and regions grow in step, and the packer keeps the order, so index i still pairs a
    // drawing with its place after packing.
    handles.push_back(load(e, r.width, r.height));
    regions.push_back(r);
  }
  const auto sheet = AtlasPacker::pack(regions);
  cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet.width, sheet.height);
  cairo_t* cr = cairo_create(full);
  for (std::size_t i = 0; i < sheet.regions.size(); ++i) {
    const auto& r = sheet.regions[i];
    RsvgRectangle viewport{double(r.x), double(r.y), double(r.width), double(r.height)};
    cairo_save(cr);
    // The clip keeps a drawing that runs over its own edges out of the gap and the neighbouring
    // regions. The save and restore around it matter because clips intersect: left in place, the
    // first would hide the later regions.
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handles[i].get(), cr, &viewport, &error)) {
      std::string why = error ? error->message : "unknown error";
      if (error) g_error_free(error);
      throw std::runtime_error(r.name + ": " + why);
    }
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  // The packer makes both sides even, so halving loses no row or column.
  cairo_surface_t* quart = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet.width / 2, sheet.height / 2);
  cr = cairo_create(quart);
  // Cairo fixes a source to the transform in force when it is set, so the scale must come before
  // the source for the full sheet to shrink.
  cairo_scale(cr, 0.5, 0.5);
  cairo_set_source_surface(cr, full, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  writePng(full, outDir / (name + ".png"));
  writePng(quart, outDir / (name + "_quart.png"));
  cairo_surface_destroy(full);
  cairo_surface_destroy(quart);
  // The stream is a temporary, so the file is written out and closed at the end of the statement.
  std::ofstream(outDir / (name + ".xml")) << AtlasPacker::regionList(sheet, false);
  std::ofstream(outDir / (name + "_quart.xml")) << AtlasPacker::regionList(sheet, true);
  std::cout << name << ": " << sheet.regions.size() << " regions, " << sheet.width << " x " << sheet.height << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vesk_atlas_generator ATLASES_DIR\n";
    return 2;
  }
  try {
    const fs::path dir = argv[1];
    std::vector<fs::path> folders;
    for (const auto& e : fs::directory_iterator(dir / "src"))
      if (e.is_directory()) folders.push_back(e.path());
    // Directory order is unspecified; sorting makes the order of work and the printed lines
    // repeatable.
    std::sort(folders.begin(), folders.end());
    // The first folder that fails ends the run with status 1, and files already written for
    // earlier folders stay.
    for (const auto& f : folders) packFolder(f, dir);
  } catch (const std::exception& e) {
    std::cerr << "vesk_atlas_generator: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
