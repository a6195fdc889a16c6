#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/ImageDecodeError.h"

namespace runtime::bitmap {

// JPEG decode with libjpeg into an opaque bitmap. Images larger than a bitmap may be are
// decoded at a fraction (n/8) of their size; so are images wider than a given fit width, down
// to the smallest fraction that still gives that width. A large single-scan image is decoded
// in row bands on a few threads, to the same bytes as one pass.
class JpegCodec {
 public:
  static bool sniff(const std::uint8_t* bytes, std::size_t size);
  // Throws ImageDecodeError on a bad or truncated file, or one of more than
  // ImageHeader::kMaxPixels pixels. fitWidth 0 decodes at full size where a bitmap allows.
  static std::unique_ptr<BitmapData> decode(const std::uint8_t* bytes, std::size_t size, int fitWidth = 0);
  static std::unique_ptr<BitmapData> readFile(const std::filesystem::path& path);
};

}  // namespace runtime::bitmap
