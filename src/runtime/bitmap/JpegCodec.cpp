#include "runtime/bitmap/JpegCodec.h"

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

// Warnings are mostly harmless damage that cameras leave; running out of data is not.
void onMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) reinterpret_cast<ErrorManager*>(info->err)->truncated = true;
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

bool run(Decoder& d, const std::uint8_t* bytes, std::size_t size) {
  if (setjmp(d.err.jump)) return false;
  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, bytes, static_cast<unsigned long>(size));
  if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) {
    std::strcpy(d.err.message, "no image in file");
    return false;
  }
  const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
  d.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
  d.info.scale_num = 1;
  d.info.scale_denom = 1;
  while ((d.info.image_width / d.info.scale_denom > kMaxSide || d.info.image_height / d.info.scale_denom > kMaxSide) &&
         d.info.scale_denom < 8)
    d.info.scale_denom *= 2;
  jpeg_start_decompress(&d.info);
  const int w = static_cast<int>(d.info.output_width), h = static_cast<int>(d.info.output_height);
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    std::snprintf(d.err.message, sizeof d.err.message, "image too large (%dx%d)", w, h);
    return false;
  }
  d.bitmap = std::make_unique<BitmapData>(w, h, false, 0xFF000000u);
  unsigned char* base = d.bitmap->data();
  const int stride = d.bitmap->stride();
  d.row.resize(static_cast<std::size_t>(w) * 4);
  // Adobe writes CMYK inverted; most CMYK JPEGs in the wild come from it.
  const bool inverted = d.info.saw_Adobe_marker;
  while (d.info.output_scanline < d.info.output_height) {
    const int y = static_cast<int>(d.info.output_scanline);
    JSAMPROW target = cmyk ? d.row.data() : base + static_cast<std::size_t>(y) * stride;
    jpeg_read_scanlines(&d.info, &target, 1);
    if (cmyk) {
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
    } else {
      auto* out = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * stride);
      for (int x = 0; x < w; ++x) out[x] |= 0xFF000000u;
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

std::unique_ptr<BitmapData> JpegCodec::decode(const std::uint8_t* bytes, std::size_t size) {
  if (!sniff(bytes, size)) throw ImageDecodeError("JPEG decode: not a JPEG file");
  Decoder d;
  d.info.err = jpeg_std_error(&d.err.base);
  d.err.base.error_exit = onError;
  d.err.base.emit_message = onMessage;
  d.err.message[0] = 0;
  d.err.truncated = false;
  // A truncated file makes libjpeg pad with an end marker and warn; treat that as an error.
  if (!run(d, bytes, size) || d.err.truncated) {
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
