#include "runtime/bitmap/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

namespace runtime::bitmap {

namespace {

struct ReadState {
  const std::uint8_t* bytes;
  std::size_t size;
  std::size_t offset;
};

void onError(png_structp png, png_const_charp message) {
  auto* text = static_cast<std::string*>(png_get_error_ptr(png));
  if (text) *text = message ? message : "unknown error";
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep out, png_size_t length) {
  auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
  if (state->offset + length > state->size) png_error(png, "file is truncated");
  std::memcpy(out, state->bytes + state->offset, length);
  state->offset += length;
}

void writeBytes(png_structp png, png_bytep in, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), in, in + length);
}

void flushNothing(png_structp) {}

}  // namespace

std::vector<std::vector<std::uint8_t>> PngCodec::encodeAll(const std::vector<const BitmapData*>& bitmaps) {
  std::vector<std::future<std::vector<std::uint8_t>>> jobs;
  jobs.reserve(bitmaps.size());
  for (const BitmapData* b : bitmaps)
    jobs.push_back(std::async(std::launch::async, [b] { return encode(*b); }));
  std::vector<std::vector<std::uint8_t>> out;
  out.reserve(jobs.size());
  // Every job is waited for (a future's end waits too), then the first failure is passed on.
  std::exception_ptr failure;
  for (auto& job : jobs) {
    try {
      out.push_back(job.get());
    } catch (...) {
      if (!failure) failure = std::current_exception();
      out.emplace_back();
    }
  }
  if (failure) std::rethrow_exception(failure);
  return out;
}

std::vector<std::uint8_t> PngCodec::encode(const BitmapData& bitmap, int compressionLevel, int rowFilters) {
  std::vector<std::uint8_t> out;
  std::string error;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onError, onWarning);
  if (!png) throw std::runtime_error("PNG encode: out of memory");
  png_infop info = png_create_info_struct(png);
  const int w = bitmap.width(), h = bitmap.height();
  const bool alpha = bitmap.transparent();
  std::vector<png_byte> row(static_cast<std::size_t>(w) * 4);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG encode: " + error);
  }
  png_set_write_fn(png, &out, writeBytes, flushNothing);
  png_set_IHDR(png, info, w, h, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, compressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, rowFilters);
  png_write_info(png, info);
  const unsigned char* base = bitmap.data();
  const int stride = bitmap.stride();
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::size_t>(y) * stride);
    png_byte* dst = row.data();
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = BitmapData::unpremultiply(src[x]);
      *dst++ = (p >> 16) & 0xFF;
      *dst++ = (p >> 8) & 0xFF;
      *dst++ = p & 0xFF;
      if (alpha) *dst++ = p >> 24;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

void PngCodec::writeFile(const BitmapData& bitmap, const std::filesystem::path& path) {
  auto bytes = encode(bitmap);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) throw std::runtime_error("PNG write: cannot open " + path.string());
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("PNG write: cannot write " + path.string());
}

namespace {

// Straight RGBA bytes to a premultiplied ARGB pixel.
inline std::uint32_t argbOf(const png_byte* p) {
  return BitmapData::premultiply((static_cast<std::uint32_t>(p[3]) << 24) | (static_cast<std::uint32_t>(p[0]) << 16) |
                                 (static_cast<std::uint32_t>(p[1]) << 8) | p[2]);
}

// Rows shrunk by a whole factor as they arrive: each output pixel is the average of the
// premultiplied k x k source box it covers (the boxes at the right and bottom edges may be
// smaller), so no more than one output row of sums is ever held.
class RowShrinker {
 public:
  RowShrinker(BitmapData& out, png_uint_32 width, int factor)
      : out_(out), width_(width), k_(factor), sums_(static_cast<std::size_t>(out.width()) * 4, 0) {}

  // Source row y (rows come in rising order; rows may be skipped).
  void add(png_uint_32 y, const png_byte* rgba) {
    const int box = static_cast<int>(y / k_);
    if (box != box_) flushTo(box);
    for (png_uint_32 x = 0; x < width_; ++x, rgba += 4) {
      const std::uint32_t p = argbOf(rgba);
      std::uint64_t* s = &sums_[(x / k_) * 4];
      s[0] += p >> 24;
      s[1] += (p >> 16) & 0xFF;
      s[2] += (p >> 8) & 0xFF;
      s[3] += p & 0xFF;
    }
    ++rows_;
  }
  // Writes the last box and repeats it into any output row no source row reached.
  void finish() { flushTo(out_.height()); }

 private:
  void flushTo(int nextBox) {
    if (box_ >= 0 && rows_ > 0) {
      auto* dst = rowOf(box_);
      const int ow = out_.width();
      for (int x = 0; x < ow; ++x) {
        const std::uint32_t cols = std::min<std::uint32_t>(k_, width_ - static_cast<std::uint32_t>(x) * k_);
        const std::uint64_t n = static_cast<std::uint64_t>(cols) * static_cast<std::uint64_t>(rows_);
        const std::uint64_t* s = &sums_[static_cast<std::size_t>(x) * 4];
        auto avg = [n](std::uint64_t v) { return static_cast<std::uint32_t>((v + n / 2) / n); };
        dst[x] = (avg(s[0]) << 24) | (avg(s[1]) << 16) | (avg(s[2]) << 8) | avg(s[3]);
      }
      written_ = box_;
    }
    // Output rows between that no source row fell into take the row above (or stay clear).
    for (int y = written_ + 1; y < std::min(nextBox, out_.height()); ++y) {
      if (written_ >= 0) std::memcpy(rowOf(y), rowOf(written_), static_cast<std::size_t>(out_.width()) * 4);
      else std::memset(rowOf(y), 0, static_cast<std::size_t>(out_.width()) * 4);
      written_ = y;
    }
    std::fill(sums_.begin(), sums_.end(), 0);
    rows_ = 0;
    box_ = nextBox;
  }
  std::uint32_t* rowOf(int y) {
    return reinterpret_cast<std::uint32_t*>(out_.data() + static_cast<std::size_t>(y) * out_.stride());
  }

  BitmapData& out_;
  png_uint_32 width_;
  std::uint32_t k_;
  std::vector<std::uint64_t> sums_;
  int box_ = -1, rows_ = 0, written_ = -1;
};

}  // namespace

std::unique_ptr<BitmapData> PngCodec::decode(const std::uint8_t* bytes, std::size_t size, int fitWidth) {
  if (!bytes || size < 8 || png_sig_cmp(bytes, 0, 8) != 0) throw ImageDecodeError("PNG decode: not a PNG file");
  std::string error;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, onError, onWarning);
  if (!png) throw std::runtime_error("PNG decode: out of memory");
  png_infop info = png_create_info_struct(png);
  ReadState state{bytes, size, 0};
  // Everything made after setjmp lives on the heap behind this one pointer, set before it:
  // a libpng error jumps back over the code below, and the throw then still frees it all.
  struct Decoded {
    std::unique_ptr<BitmapData> bitmap;
    std::vector<png_byte> row;
    std::vector<png_bytep> rows;
    std::unique_ptr<RowShrinker> shrinker;
  };
  const auto decoded = std::make_unique<Decoded>();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw ImageDecodeError("PNG decode: " + error);
  }
  png_set_read_fn(png, &state, readBytes);
  // At most ImageHeader::kMaxPixels, as no side is longer than a bitmap's.
  png_set_user_limits(png, 16384, 16384);
  png_read_info(png, info);
  png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  int colorType = png_get_color_type(png, info);
  int depth = png_get_bit_depth(png, info);
  bool hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  if (depth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  // Wider than twice the fit width: shrunk by a whole factor while the rows arrive.
  const int k = fitWidth > 0 ? static_cast<int>(std::max<png_uint_32>(1, w / static_cast<png_uint_32>(fitWidth))) : 1;
  const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  // An interlaced file shrunk needs no whole image: its last pass alone holds every other row
  // in full, which is all a shrink of two or more needs.
  const bool lastPassOnly = interlaced && k >= 2 && h >= 2;
  if (interlaced && !lastPassOnly) png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const int ow = static_cast<int>((w + k - 1) / k), oh = static_cast<int>((h + k - 1) / k);
  decoded->bitmap = BitmapData::unfilled(ow, oh, hasAlpha);
  BitmapData& out = *decoded->bitmap;
  unsigned char* base = out.data();
  const int stride = out.stride();
  if (interlaced && !lastPassOnly) {
    // Every pass lands in the bitmap's own rows (RGBA is as wide as ARGB), converted after.
    decoded->rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) decoded->rows[y] = base + static_cast<std::size_t>(y) * stride;
    png_read_image(png, decoded->rows.data());
    for (png_uint_32 y = 0; y < h; ++y) {
      auto* px = reinterpret_cast<std::uint32_t*>(decoded->rows[y]);
      for (png_uint_32 x = 0; x < w; ++x) px[x] = argbOf(reinterpret_cast<const png_byte*>(px + x));
    }
  } else if (k == 1) {
    decoded->row.resize(static_cast<std::size_t>(w) * 4);
    for (png_uint_32 y = 0; y < h; ++y) {
      png_read_row(png, decoded->row.data(), nullptr);
      auto* dst = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * stride);
      const png_byte* src = decoded->row.data();
      for (png_uint_32 x = 0; x < w; ++x, src += 4) dst[x] = argbOf(src);
    }
  } else {
    decoded->row.resize(static_cast<std::size_t>(w) * 4);
    decoded->shrinker = std::make_unique<RowShrinker>(out, w, k);
    if (!lastPassOnly) {
      for (png_uint_32 y = 0; y < h; ++y) {
        png_read_row(png, decoded->row.data(), nullptr);
        decoded->shrinker->add(y, decoded->row.data());
      }
    } else {
      for (int pass = 0; pass < 7; ++pass) {
        const png_uint_32 cols = PNG_PASS_COLS(w, pass), rows = PNG_PASS_ROWS(h, pass);
        if (cols == 0 || rows == 0) continue;
        for (png_uint_32 r = 0; r < rows; ++r) {
          png_read_row(png, decoded->row.data(), nullptr);
          if (pass == 6) decoded->shrinker->add(PNG_PASS_START_ROW(6) + r * PNG_PASS_ROW_OFFSET(6), decoded->row.data());
        }
      }
    }
    decoded->shrinker->finish();
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::unique_ptr<BitmapData> bitmap = std::move(decoded->bitmap);
  bitmap->markDirty();
  return bitmap;
}

std::unique_ptr<BitmapData> PngCodec::readFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw ImageDecodeError("PNG read: cannot open " + path.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return decode(bytes.data(), bytes.size());
}

}  // namespace runtime::bitmap
