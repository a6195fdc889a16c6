#pragma once

#include <memory>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Sprite.h"

namespace vesk::display::custom::normal::collaboration {

// A pattern icon of the collaboration pattern sheet: the thumbnail at its own size centred on
// the button's position, ringed in the app's red while it is the chosen one.
class IconButton : public runtime::display::Sprite {
 public:
  explicit IconButton(std::shared_ptr<runtime::bitmap::BitmapData> thumbnail);

  bool ringed() const { return _ringed; }
  void setRinged(bool value);

 private:
  void draw();

  std::shared_ptr<runtime::bitmap::BitmapData> _thumbnail;
  bool _ringed = false;
};

}  // namespace vesk::display::custom::normal::collaboration
