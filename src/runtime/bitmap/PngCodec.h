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
  static std::vector<std::uint8_t> encode(const BitmapData& bitmap);
  static void writeFile(const BitmapData& bitmap, const std::filesystem::path& path);
  // Throws ImageDecodeError on a bad or truncated file.
  static std::unique_ptr<BitmapData> decode(const std::uint8_t* bytes, std::size_t size);
  static std::unique_ptr<BitmapData> readFile(const std::filesystem::path& path);
};

}  // namespace runtime::bitmap
