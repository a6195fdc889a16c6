#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/ImageDecodeError.h"

namespace runtime::bitmap {

// JPEG decode with libjpeg into an opaque bitmap. Images larger than a bitmap may be are
// decoded at 1/2, 1/4 or 1/8 of their size.
class JpegCodec {
 public:
  static bool sniff(const std::uint8_t* bytes, std::size_t size);
  // Throws ImageDecodeError on a bad or truncated file.
  static std::unique_ptr<BitmapData> decode(const std::uint8_t* bytes, std::size_t size);
  static std::unique_ptr<BitmapData> readFile(const std::filesystem::path& path);
};

}  // namespace runtime::bitmap
