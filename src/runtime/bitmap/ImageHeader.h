#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace runtime::bitmap {

// The format and pixel size a PNG or JPEG announces, read from the start of the file (for a
// JPEG, from its markers up to the frame header, skipping over the segments in between), so a
// file can be judged before it is read whole.
class ImageHeader {
 public:
  enum class Format { Png, Jpeg };
  // The most pixels a decode takes on (16384 x 16384): beyond them no use of a picture pays
  // for the memory and time its decode costs.
  static constexpr std::uint64_t kMaxPixels = 16384ull * 16384ull;

  Format format = Format::Png;
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  std::uint64_t pixels() const { return static_cast<std::uint64_t>(width) * height; }

  // Nothing when the file cannot be opened, is neither format or ends before its size.
  static std::optional<ImageHeader> ofFile(const std::filesystem::path& file);
};

}  // namespace runtime::bitmap
