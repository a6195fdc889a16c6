#pragma once

#include <memory>

#include "runtime/bitmap/BitmapData.h"

namespace vesk::display::custom {

// The embedded sunglass frame textures 24, 86 and 92 (tortoiseshell and smoke patterns),
// drawn here instead of shipped as images.
class FrameTextureBitmapData {
 public:
  static constexpr int SIZE = 256;
  FrameTextureBitmapData() = delete;
  // A new opaque bitmap of texture `code`; an unknown code is a programming error.
  static std::shared_ptr<runtime::bitmap::BitmapData> create(int code);
};

}  // namespace vesk::display::custom
