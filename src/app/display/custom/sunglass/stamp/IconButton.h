#pragma once

#include <memory>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Sprite.h"

namespace vesk::display::custom::sunglass::stamp {

// A stamp icon of the lens stamp sheet: a 170 x 170 button centred on its position, the
// thumbnail centred on it (shrunk to fit when larger).
class IconButton : public runtime::display::Sprite {
 public:
  static constexpr double SIZE = 170;

  explicit IconButton(std::shared_ptr<runtime::bitmap::BitmapData> thumbnail);

 private:
  std::shared_ptr<runtime::bitmap::BitmapData> _thumbnail;
};

}  // namespace vesk::display::custom::sunglass::stamp
