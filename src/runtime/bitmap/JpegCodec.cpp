#include "runtime/bitmap/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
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

// Decoding state kept outside the functions that call setjmp, so nothing is lost by the jump.
struct Decoder {
  jpeg_decompress_struct info{};
  ErrorManager err{};
  std::vector<std::uint8_t> row;
  // All scans are read into coefficients before the first row comes out.
  bool multiScan = false;
  Decoder() {
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    err.base.emit_message = onMessage;
    err.message[0] = 0;
    err.truncated = false;
  }
  ~Decoder() { jpeg_destroy_decompress(&info); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  bool failed(bool ran) const { return !ran || err.truncated; }
};

constexpr int kMaxSide = 16384;
// libjpeg's own buffers; a progressive image keeps all its coefficients, so a huge one fails
// here instead of taking gigabytes.
constexpr long kMaxDecoderMemory = 192L << 20;
// Below this many output pixels a decode is quick enough on one thread.
constexpr std::uint64_t kBandedPixels = 1u << 20;
constexpr int kMaxBands = 8;

std::uint32_t scaled(std::uint32_t side, int eighths) { return (side * static_cast<std::uint64_t>(eighths) + 7) / 8; }

// Reads the header, picks the scale and starts the decompression; the same bytes and fit
// width always give the same choices, so every band decoder of one image agrees.
bool start(Decoder& d, const std::uint8_t* bytes, std::size_t size, int fitWidth) {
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
  d.multiScan = jpeg_has_multiple_scans(&d.info);
  const int w = static_cast<int>(d.info.output_width), h = static_cast<int>(d.info.output_height);
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    std::snprintf(d.err.message, sizeof d.err.message, "image too large (%dx%d)", w, h);
    return false;
  }
  return true;
}

// Output rows [y0, y1) as BGRA with an opaque alpha byte, written by libjpeg-turbo straight
// into the bitmap's rows. The rows above y0 are skipped: their data is still entropy-decoded
// (there is no other way to find where row y0 begins), but not transformed or written.
bool readBgra(Decoder& d, unsigned char* base, int stride, int y0, int y1, bool finish) {
  if (setjmp(d.err.jump)) return false;
  if (y0 > 0) jpeg_skip_scanlines(&d.info, static_cast<JDIMENSION>(y0));
  constexpr int kRowsPerRead = 16;
  JSAMPROW rows[kRowsPerRead];
  while (static_cast<int>(d.info.output_scanline) < y1) {
    const int y = static_cast<int>(d.info.output_scanline);
    const int n = std::min(kRowsPerRead, y1 - y);
    for (int i = 0; i < n; ++i) rows[i] = base + static_cast<std::size_t>(y + i) * stride;
    jpeg_read_scanlines(&d.info, rows, static_cast<JDIMENSION>(n));
  }
  if (finish) jpeg_finish_decompress(&d.info);
  return true;
}

bool readCmyk(Decoder& d, unsigned char* base, int stride) {
  if (setjmp(d.err.jump)) return false;
  const int w = static_cast<int>(d.info.output_width);
  // Adobe writes CMYK inverted; most CMYK JPEGs in the wild come from it.
  const bool inverted = d.info.saw_Adobe_marker;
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
  jpeg_finish_decompress(&d.info);
  return true;
}

// Where the bands of a large single-scan image begin. A lower band first skips through the
// data above it, so bands grow shorter towards the bottom and all end at about the same time.
std::vector<int> bandStarts(const Decoder& d) {
  const jpeg_decompress_struct& info = d.info;
  const int h = static_cast<int>(info.output_height);
  const unsigned cores = std::thread::hardware_concurrency();
  const int bands = std::min<int>(kMaxBands, static_cast<int>(cores));
  if (bands < 2 || d.multiScan ||
      static_cast<std::uint64_t>(info.output_width) * info.output_height < kBandedPixels)
    return {0};
  constexpr double kShrink = 0.6;
  double total = 0, weight = 1;
  for (int i = 0; i < bands; ++i, weight *= kShrink) total += weight;
  std::vector<int> starts{0};
  double sum = 0;
  weight = 1;
  for (int i = 1; i < bands; ++i, weight *= kShrink) {
    sum += weight;
    starts.push_back(static_cast<int>(h * sum / total));
  }
  return starts;
}

struct Band {
  int y0 = 0, y1 = 0;
  bool ok = false, truncated = false;
  char message[JMSG_LENGTH_MAX] = {};
};

// What a band's decoder ended with.
void keep(Band& band, const Decoder& d, bool ok) {
  band.ok = ok;
  band.truncated = d.err.truncated;
  std::memcpy(band.message, d.err.message, sizeof band.message);
}

// One band on a decoder of its own; the last band reads the file to its end, as a whole
// decode does, so it sees any damage a whole decode would.
void decodeBand(Band& band, const std::uint8_t* bytes, std::size_t size, int fitWidth, unsigned char* base,
                int stride, int w, int h) {
  Decoder d;
  keep(band, d,
       start(d, bytes, size, fitWidth) && static_cast<int>(d.info.output_width) == w &&
           static_cast<int>(d.info.output_height) == h && readBgra(d, base, stride, band.y0, band.y1, band.y1 == h));
}

}  // namespace

bool JpegCodec::sniff(const std::uint8_t* bytes, std::size_t size) {
  return bytes && size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::unique_ptr<BitmapData> JpegCodec::decode(const std::uint8_t* bytes, std::size_t size, int fitWidth) {
  if (!sniff(bytes, size)) throw ImageDecodeError("JPEG decode: not a JPEG file");
  auto refuse = [](const char* message, bool truncated) {
    std::string why = truncated ? "file is truncated" : message[0] ? message : "file is truncated or corrupt";
    throw ImageDecodeError("JPEG decode: " + why);
  };
  Decoder d;
  if (!start(d, bytes, size, fitWidth)) refuse(d.err.message, d.err.truncated);
  const int w = static_cast<int>(d.info.output_width), h = static_cast<int>(d.info.output_height);
  // Every pixel is written below: no fill first.
  auto bitmap = BitmapData::unfilled(w, h, false);
  unsigned char* base = bitmap->data();
  const int stride = bitmap->stride();
  if (d.info.out_color_space == JCS_CMYK) {
    if (d.failed(readCmyk(d, base, stride))) refuse(d.err.message, d.err.truncated);
  } else {
    // A large image is decoded in row bands on several threads; each band's bytes are the
    // ones a single decode gives.
    const std::vector<int> starts = bandStarts(d);
    std::vector<Band> bands(starts.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
      bands[i].y0 = starts[i];
      bands[i].y1 = i + 1 < starts.size() ? starts[i + 1] : h;
    }
    std::vector<std::thread> workers;
    std::vector<std::size_t> unstarted;
    workers.reserve(bands.size());
    unstarted.reserve(bands.size());
    for (std::size_t i = 1; i < bands.size(); ++i) {
      try {
        workers.emplace_back(decodeBand, std::ref(bands[i]), bytes, size, fitWidth, base, stride, w, h);
      } catch (const std::system_error&) {
        unstarted.push_back(i);
      }
    }
    keep(bands[0], d, readBgra(d, base, stride, 0, bands[0].y1, bands.size() == 1));
    for (std::size_t i : unstarted) decodeBand(bands[i], bytes, size, fitWidth, base, stride, w, h);
    for (auto& t : workers) t.join();
    for (const Band& b : bands)
      if (b.truncated) refuse(b.message, true);
    for (const Band& b : bands)
      if (!b.ok) refuse(b.message, false);
  }
  bitmap->markDirty();
  return bitmap;
}

std::unique_ptr<BitmapData> JpegCodec::readFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw ImageDecodeError("JPEG read: cannot open " + path.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return decode(bytes.data(), bytes.size());
}

}  // namespace runtime::bitmap
