#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/ImageDecodeError.h"

namespace runtime::bitmap {

// PNG encode and decode with libpng. Files hold straight (unpremultiplied) alpha.
class PngCodec {
 public:
  // zlib level and row filters of the encoder, measured on design prints and textures
  // (bench_bitmap BM_PngEncode): level 1 with the "up" filter alone encodes in half the time
  // of level 3 with every filter tried, to files no larger.
  static constexpr int kCompressionLevel = 1;
  static constexpr int kRowFilters = 0x20;  // PNG_FILTER_UP

  static std::vector<std::uint8_t> encode(const BitmapData& bitmap, int compressionLevel = kCompressionLevel,
                                          int rowFilters = kRowFilters);
  // Encodes each bitmap on a worker thread of its own, side by side; the results are in the
  // order of the bitmaps. The bitmaps must not change meanwhile. Rethrows the first failure.
  static std::vector<std::vector<std::uint8_t>> encodeAll(const std::vector<const BitmapData*>& bitmaps);
  static void writeFile(const BitmapData& bitmap, const std::filesystem::path& path);
  // Throws ImageDecodeError on a bad or truncated file. With a fit width, an image at least
  // twice as wide is shrunk by the whole factor that keeps it at least that wide, row by row
  // as it is read, so the whole image is never held.
  static std::unique_ptr<BitmapData> decode(const std::uint8_t* bytes, std::size_t size, int fitWidth = 0);
  static std::unique_ptr<BitmapData> readFile(const std::filesystem::path& path);
};

}  // namespace runtime::bitmap
