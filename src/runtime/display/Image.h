#pragma once

#include <memory>

#include "runtime/core/Stamp.h"
#include "runtime/display/Quad.h"
#include "runtime/display/RenderCache.h"
#include "runtime/display/Texture.h"

namespace runtime::display {

// A textured quad of the 2D layer, at the texture's size. With moved vertices the texture is
// mapped onto the two triangles (0, 1, 2) and (1, 3, 2).
class Image : public Quad {
 public:
  explicit Image(std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Keeps the vertices unless readjust is asked for (then they fit the new texture's size).
  void setTexture(std::shared_ptr<Texture> texture, bool readjust = true);
  void readjustSize();
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool s) {
    smoothing_ = s;
    imageVersion_ = core::Stamp::next();
  }

  void render(RenderContext& context) const override;
  std::uint64_t contentStamp() const override;
  bool coversOpaque(const geom::Matrix& m, const geom::Rectangle& area) const override;

 private:
  void renderDirect(cairo_t* cr, const RenderContext& context) const;
  // Paints an upright rectangular quad whose bitmap pixels fall one to one on whole target
  // pixels with one plain fill of the part that shows; false for any other placement.
  bool blitWhole(cairo_t* cr, const RenderContext& context, cairo_filter_t filter) const;

  std::shared_ptr<Texture> texture_;
  bool smoothing_ = true;
  std::uint64_t imageVersion_ = 0;
  // Turned or distorted images are slow to sample, so they are kept as an image while they stay.
  mutable RenderCache cache_;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace runtime::display
