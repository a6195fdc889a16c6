#pragma once

#include <filesystem>
#include <optional>

#include "app/external/sdk/VeskSdkBindings.h"

namespace vesk::external::sdk {

// The copyright versions of a design image sent for orders and the gallery: each reads the
// source PNG, draws, and writes the result next to the source.
class CopyrightComposer {
 public:
  static constexpr const char* LENS_FILE = "sunglass_lens_copyright.png";
  static constexpr const char* INNER_RIGHT_FILE = "inner_right_copyright.png";
  static constexpr int LENS_WIDTH = 1651;
  static constexpr int LENS_HEIGHT = 560;

  CopyrightComposer() = delete;

  // The lens print on an opaque white 1651 x 560 sheet at (49, 28), the copyright over it
  // when given, and eight red registration marks. Throws when the source cannot be read.
  static std::filesystem::path composeLens(const std::filesystem::path& lensFile,
                                           const std::optional<VeskSdkBindings::Copyright>& copyright);
  // The copyright placed on the print, mirrored horizontally within the image (the inner faces
  // are stored mirrored). Throws when the source cannot be read.
  static std::filesystem::path composeInnerRight(const std::filesystem::path& imageFile,
                                                 const VeskSdkBindings::Copyright& copyright);
};

}  // namespace vesk::external::sdk
