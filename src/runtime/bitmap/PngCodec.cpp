#include "runtime/bitmap/PngCodec.h"

#include <png.h>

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

std::unique_ptr<BitmapData> PngCodec::decode(const std::uint8_t* bytes, std::size_t size) {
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
    std::vector<png_byte> pixels;
    std::vector<png_bytep> rows;
  };
  const auto decoded = std::make_unique<Decoded>();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw ImageDecodeError("PNG decode: " + error);
  }
  png_set_read_fn(png, &state, readBytes);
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
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  decoded->bitmap = std::make_unique<BitmapData>(static_cast<int>(w), static_cast<int>(h), hasAlpha, 0);
  const int stride = decoded->bitmap->stride();
  unsigned char* base = decoded->bitmap->data();
  // Read the whole image (interlaced files need every pass) into RGBA rows, then convert.
  decoded->pixels.resize(static_cast<std::size_t>(w) * h * 4);
  decoded->rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y) decoded->rows[y] = decoded->pixels.data() + static_cast<std::size_t>(y) * w * 4;
  png_read_image(png, decoded->rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  for (png_uint_32 y = 0; y < h; ++y) {
    auto* dst = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * stride);
    const png_byte* src = decoded->rows[y];
    for (png_uint_32 x = 0; x < w; ++x, src += 4) {
      std::uint32_t argb = (static_cast<std::uint32_t>(src[3]) << 24) | (src[0] << 16) | (src[1] << 8) | src[2];
      dst[x] = BitmapData::premultiply(argb);
    }
  }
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
