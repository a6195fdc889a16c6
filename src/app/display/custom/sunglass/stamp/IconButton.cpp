/*
 * Draws a stamp's thumbnail onto a fixed square button, once, in the constructor.
 */
#include "app/display/custom/sunglass/stamp/IconButton.h"

#include <algorithm>

namespace vesk::display::custom::sunglass::stamp {

IconButton::IconButton(std::shared_ptr<runtime::bitmap::BitmapData> thumbnail) : _thumbnail(std::move(thumbnail)) {
  auto& g = graphics();
  // The whole square takes the tap, also where the icon is transparent.
  g.beginFill(0x000000, 0);
  g.drawRect(-SIZE / 2, -SIZE / 2, SIZE, SIZE);
  g.endFill();
  // Without a usable thumbnail the button stays an empty square that still takes taps; the check
  // also keeps zero out of the divisions below.
  if (!_thumbnail || _thumbnail->width() <= 0 || _thumbnail->height() <= 0) return;
  const double w = _thumbnail->width(), h = _thumbnail->height();
  // Never enlarges: 340 x 170 gives 0.5 and is drawn 170 x 85, while 100 x 100 stays as it is.
  const double k = std::min(1.0, std::min(SIZE / w, SIZE / h));
  g.beginBitmapFill(_thumbnail, runtime::geom::Matrix(k, 0, 0, k, -w * k / 2, -h * k / 2), false, true);
  g.drawRect(-w * k / 2, -h * k / 2, w * k, h * k);
  g.endFill();
}

}  // namespace vesk::display::custom::sunglass::stamp
