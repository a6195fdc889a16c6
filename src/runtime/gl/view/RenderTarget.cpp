/*
 * Draws go to a colour and depth framebuffer, and readInto() brings the result back to a bitmap.
 * bind() comes first: it creates the buffers, records their size and reserves the pixel store that
 * readInto() fills. With samples, a second single-sample framebuffer sits between the two, because
 * multisampled buffers cannot be read directly.
 */
#include "runtime/gl/view/RenderTarget.h"

#include <algorithm>

#include "runtime/gl/context/GlContext.h"
#include "runtime/gl/context/GlError.h"
#include "runtime/gl/textures/PixelTransfer.h"

namespace runtime::gl::view {

RenderTarget::~RenderTarget() {
  // Names of an older generation are left alone, as the same numbers may now belong to other
  // objects.
  if (drawFbo_ != 0 && generation_ == context::GlContext::currentGeneration()) {
    context::ContextScope scope;
    release();
  }
}

void RenderTarget::release() {
  if (drawFbo_ != 0) glDeleteFramebuffers(1, &drawFbo_);
  if (resolveFbo_ != 0) glDeleteFramebuffers(1, &resolveFbo_);
  GLuint rbs[3] = {colorRb_, depthRb_, resolveRb_};
  for (GLuint rb : rbs) {
    if (rb != 0) glDeleteRenderbuffers(1, &rb);
  }
  drawFbo_ = colorRb_ = depthRb_ = resolveFbo_ = resolveRb_ = 0;
  width_ = height_ = 0;
  samples_ = -1;
}

void RenderTarget::bind(int width, int height, int samples) {
  if (width <= 0 || height <= 0) throw context::GlError("RenderTarget::bind: size must be positive");
  const std::uint64_t generation = context::GlContext::currentGeneration();
  if (generation_ != generation) {
    // Size 0 cannot match a valid request, so the reset forces the rebuild below without deleting
    // names that are already gone.
    drawFbo_ = colorRb_ = depthRb_ = resolveFbo_ = resolveRb_ = 0;
    width_ = height_ = 0;
    samples_ = -1;
  }
  if (width != width_ || height != height_ || samples != samples_) {
    release();
    generation_ = generation;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int used = std::clamp(samples, 0, static_cast<int>(maxSamples));
    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glGenRenderbuffers(1, &colorRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
    // A count of 0 gives ordinary single-sample storage, so one call serves both cases.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, used, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
    glGenRenderbuffers(1, &depthRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, used, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // Partly built buffers are freed before the throw, and the reset size makes the next bind()
      // start over.
      release();
      throw context::GlError("RenderTarget::bind: the framebuffer is incomplete");
    }
    if (used > 0) {
      glGenFramebuffers(1, &resolveFbo_);
      glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
      glGenRenderbuffers(1, &resolveRb_);
      glBindRenderbuffer(GL_RENDERBUFFER, resolveRb_);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveRb_);
    }
    width_ = width;
    height_ = height;
    // The requested count is stored, not the clamped one: with a limit of 4 and a request of 16,
    // storing 4 would rebuild on every bind().
    samples_ = samples;
    pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
  }
  // With samples, the rebuild leaves the resolve framebuffer bound, so the drawing one is bound
  // again here.
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  glViewport(0, 0, width_, height_);
}

void RenderTarget::readInto(bitmap::BitmapData& target) {
  GLuint readFbo = drawFbo_;
  if (resolveFbo_ != 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    readFbo = resolveFbo_;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, readFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  textures::PixelTransfer::fromRgbaBottomUp(pixels_.data(), width_, height_, target);
}

}  // namespace runtime::gl::view
