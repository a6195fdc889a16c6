#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "runtime/bitmap/BitmapData.h"

namespace runtime::gl::view {

// An offscreen framebuffer (colour and depth), multisampled when asked, and its read-back into
// a bitmap. The context must be current for every call.
class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes (or remakes) the buffers for this size and sample count and binds them for drawing.
  void bind(int width, int height, int samples);
  // Resolves the samples and copies the pixels into the bitmap (same size, top row first).
  void readInto(bitmap::BitmapData& target);

 private:
  void release();

  int width_ = 0;
  int height_ = 0;
  int samples_ = -1;
  GLuint drawFbo_ = 0;
  GLuint colorRb_ = 0;
  GLuint depthRb_ = 0;
  GLuint resolveFbo_ = 0;
  GLuint resolveRb_ = 0;
  // The context generation the buffers were made in (an older one's names are gone).
  std::uint64_t generation_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace runtime::gl::view
