#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/ImageDecodeError.h"

namespace runtime::bitmap {

// Decodes a PNG or a JPEG, told apart by their first bytes.
class ImageCodec {
 public:
  // Throws ImageDecodeError on an unknown format or a bad or truncated file. A fit width
  // (0: none) lets a wider image come out smaller, but never narrower than that width.
  static std::unique_ptr<BitmapData> decode(const std::uint8_t* bytes, std::size_t size, int fitWidth = 0);
  static std::unique_ptr<BitmapData> readFile(const std::filesystem::path& path);
};

}  // namespace runtime::bitmap
