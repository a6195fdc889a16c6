#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/gl/loaders/ParsedModel.h"

namespace runtime::gl::loaders {

// Reads a glTF 2.0 binary (.glb) from memory into engine objects. Only embedded data is read
// (no external files); images must be PNG. Every count, offset and index is checked before
// use. The shading-method convention is described in src/runtime/gl/README.md.
class GlbParser {
 public:
  static constexpr std::size_t kMaxFileSize = 64u << 20;
  static constexpr int kMaxImageSide = 4096;

  // Throws ModelLoadError with the reason.
  static ParsedModel parse(const std::uint8_t* bytes, std::size_t size);
};

}  // namespace runtime::gl::loaders
