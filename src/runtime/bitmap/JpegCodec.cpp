#include "runtime/bitmap/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <jerror.h>

#include "runtime/bitmap/ImageHeader.h"

namespace runtime::bitmap {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool truncated;
};

void onError(j_common_ptr info) {
  auto* err = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings are mostly harmless damage that cameras leave; running out of data is not, nor is
// a scan that stops at a marker before its pixels are all there (libjpeg would fill them grey).
void onMessage(j_common_ptr info, int level) {
  if (level < 0 && (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER))
    reinterpret_cast<ErrorManager*>(info->err)->truncated = true;
}

// Decoding state kept outside the function that calls setjmp, so nothing is lost by the jump.
struct Decoder {
  jpeg_decompress_struct info{};
  ErrorManager err{};
  std::vector<std::uint8_t> row;
  std::unique_ptr<BitmapData> bitmap;
  ~Decoder() { jpeg_destroy_decompress(&info); }
};

constexpr int kMaxSide = 16384;
// libjpeg's own buffers; a progressive image keeps all its coefficients, so a huge one fails
// here instead of taking gigabytes.
constexpr long kMaxDecoderMemory = 192L << 20;

std::uint32_t scaled(std::uint32_t side, int eighths) { return (side * static_cast<std::uint64_t>(eighths) + 7) / 8; }

bool run(Decoder& d, const std::uint8_t* bytes, std::size_t size, int fitWidth) {
  if (setjmp(d.err.jump)) return false;
  jpeg_create_decompress(&d.info);
  d.info.mem->max_memory_to_use = kMaxDecoderMemory;
  jpeg_mem_src(&d.info, bytes, static_cast<unsigned long>(size));
  if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) {
    std::strcpy(d.err.message, "no image in file");
    return false;
  }
  const std::uint32_t iw = d.info.image_width, ih = d.info.image_height;
  if (static_cast<std::uint64_t>(iw) * ih > ImageHeader::kMaxPixels) {
    std::snprintf(d.err.message, sizeof d.err.message, "image has too many pixels (%ux%u)", iw, ih);
    return false;
  }
  const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
  d.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
  // The smallest fraction n/8 that still gives the fit width, then small enough for a bitmap.
  int eighths = 8;
  if (fitWidth > 0)
    while (eighths > 1 && scaled(iw, eighths - 1) >= static_cast<std::uint32_t>(fitWidth)) --eighths;
  while (eighths > 1 && (scaled(iw, eighths) > kMaxSide || scaled(ih, eighths) > kMaxSide)) --eighths;
  d.info.scale_num = static_cast<unsigned>(eighths);
  d.info.scale_denom = 8;
  jpeg_start_decompress(&d.info);
  const int w = static_cast<int>(d.info.output_width), h = static_cast<int>(d.info.output_height);
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    std::snprintf(d.err.message, sizeof d.err.message, "image too large (%dx%d)", w, h);
    return false;
  }
  // Every pixel is written below: no fill first.
  d.bitmap = BitmapData::unfilled(w, h, false);
  unsigned char* base = d.bitmap->data();
  const int stride = d.bitmap->stride();
  // Adobe writes CMYK inverted; most CMYK JPEGs in the wild come from it.
  const bool inverted = d.info.saw_Adobe_marker;
  if (!cmyk) {
    // libjpeg-turbo writes BGRA with an opaque alpha byte straight into the bitmap's rows.
    constexpr int kRowsPerRead = 16;
    JSAMPROW rows[kRowsPerRead];
    while (d.info.output_scanline < d.info.output_height) {
      const int y = static_cast<int>(d.info.output_scanline);
      const int n = std::min(kRowsPerRead, h - y);
      for (int i = 0; i < n; ++i) rows[i] = base + static_cast<std::size_t>(y + i) * stride;
      jpeg_read_scanlines(&d.info, rows, static_cast<JDIMENSION>(n));
    }
  } else {
    d.row.resize(static_cast<std::size_t>(w) * 4);
    while (d.info.output_scanline < d.info.output_height) {
      const int y = static_cast<int>(d.info.output_scanline);
      JSAMPROW target = d.row.data();
      jpeg_read_scanlines(&d.info, &target, 1);
      auto* out = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * stride);
      for (int x = 0; x < w; ++x) {
        std::uint32_t c = d.row[x * 4], m = d.row[x * 4 + 1], ye = d.row[x * 4 + 2], k = d.row[x * 4 + 3];
        if (!inverted) {
          c = 255 - c;
          m = 255 - m;
          ye = 255 - ye;
          k = 255 - k;
        }
        out[x] = 0xFF000000u | ((c * k / 255) << 16) | ((m * k / 255) << 8) | (ye * k / 255);
      }
    }
  }
  jpeg_finish_decompress(&d.info);
  d.bitmap->markDirty();
  return true;
}

}  // namespace

bool JpegCodec::sniff(const std::uint8_t* bytes, std::size_t size) {
  return bytes && size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::unique_ptr<BitmapData> JpegCodec::decode(const std::uint8_t* bytes, std::size_t size, int fitWidth) {
  if (!sniff(bytes, size)) throw ImageDecodeError("JPEG decode: not a JPEG file");
  Decoder d;
  d.info.err = jpeg_std_error(&d.err.base);
  d.err.base.error_exit = onError;
  d.err.base.emit_message = onMessage;
  d.err.message[0] = 0;
  d.err.truncated = false;
  // A truncated file makes libjpeg pad with an end marker and warn; treat that as an error.
  if (!run(d, bytes, size, fitWidth) || d.err.truncated) {
    if (d.err.truncated) std::strcpy(d.err.message, "file is truncated");
    std::string why = d.err.message[0] ? d.err.message : "file is truncated or corrupt";
    throw ImageDecodeError("JPEG decode: " + why);
  }
  return std::move(d.bitmap);
}

std::unique_ptr<BitmapData> JpegCodec::readFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw ImageDecodeError("JPEG read: cannot open " + path.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return decode(bytes.data(), bytes.size());
}

}  // namespace runtime::bitmap
