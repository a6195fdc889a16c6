/*
 * Gives out a texture name whose content is up to date, creating and uploading only when needed;
 * subclasses supply target, upload and change test.
 */
#include "runtime/gl/textures/TextureBase.h"

#include "runtime/gl/context/GlContext.h"

namespace runtime::gl::textures {

TextureBase::~TextureBase() { releaseName(); }

GLuint TextureBase::prepare() {
  const std::uint64_t generation = context::GlContext::currentGeneration();
  // A name from an older generation is dropped without deletion, since in the new context that
  // number may belong to another texture.
  if (name_ != 0 && generation_ != generation) name_ = 0;
  if (name_ == 0) {
    generation_ = generation;
    glGenTextures(1, &name_);
    dirty_ = true;
  }
  if (dirty_ || sourceChanged()) {
    glBindTexture(target(), name_);
    upload();
    dirty_ = false;
  }
  return name_;
}

void TextureBase::dispose() {
  releaseName();
  dirty_ = true;
}

void TextureBase::releaseName() {
  if (name_ != 0 && generation_ == context::GlContext::currentGeneration()) {
    context::ContextScope scope;
    glDeleteTextures(1, &name_);
  }
  name_ = 0;
}

}  // namespace runtime::gl::textures
