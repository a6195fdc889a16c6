#pragma once

#include <memory>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/IBitmapDrawable.h"

namespace vesk::display::custom {

// The brand logo printed on the inner right temple face, in print pixels with its top left at
// the origin. Drawn once and shared.
class LogoPrintAsset2 : public runtime::bitmap::IBitmapDrawable {
 public:
  static constexpr int WIDTH = 260;
  static constexpr int HEIGHT = 56;
  LogoPrintAsset2();
  void drawInto(runtime::bitmap::BitmapData& target, const runtime::bitmap::DrawOptions& options) const override;
  const runtime::bitmap::BitmapData& bitmap() const { return *_bitmap; }

 private:
  std::shared_ptr<runtime::bitmap::BitmapData> _bitmap;
};

}  // namespace vesk::display::custom
