#pragma once

#include <memory>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/IBitmapDrawable.h"

namespace vesk::display::custom {

// Laid over the lens texture: white around the two lens shapes, clear inside them, so only
// the lens regions show the print. Sized to the lens texture (1024 x 512).
class LensTextureMaskAsset : public runtime::bitmap::IBitmapDrawable {
 public:
  static constexpr int WIDTH = 1024;
  static constexpr int HEIGHT = 512;
  LensTextureMaskAsset();
  void drawInto(runtime::bitmap::BitmapData& target, const runtime::bitmap::DrawOptions& options) const override;
  const runtime::bitmap::BitmapData& bitmap() const { return *_bitmap; }

 private:
  std::shared_ptr<runtime::bitmap::BitmapData> _bitmap;
};

}  // namespace vesk::display::custom
