#pragma once

#include <GLES3/gl3.h>

#include <cstdint>

#include "runtime/gl/library/Asset.h"

namespace runtime::gl::textures {

// A GPU texture made lazily from its source on the first render that needs it, and uploaded
// again after the context was made anew.
class TextureBase : public library::Asset {
 public:
  using library::Asset::Asset;
  ~TextureBase() override;
  library::AssetType assetType() const override { return library::AssetType::Texture; }

  // Uploads when the source changed and returns the texture name. The context must be current.
  GLuint prepare();
  // Frees the GPU texture; the next prepare() uploads again.
  void dispose() override;
  // The source's pixels changed in place: upload again on the next render.
  void invalidate() { dirty_ = true; }
  bool uploadPending() const { return dirty_; }
  // Whether the next render uploads it (invalidated, or its source drawn into).
  bool changedSinceUpload() const { return dirty_ || sourceChanged(); }

 protected:
  virtual GLenum target() const = 0;
  virtual void upload() = 0;  // the texture is bound to target()
  // Whether the source's pixels changed since the last upload (drawn into in place).
  virtual bool sourceChanged() const { return false; }
  void releaseName();

 private:
  GLuint name_ = 0;
  // The context generation the name was made in (an older one's names are gone).
  std::uint64_t generation_ = 0;
  bool dirty_ = true;
};

}  // namespace runtime::gl::textures
