/*
 * Fills a rectangle of the photo's own pixel size with the photo, and on disposal clears the
 * drawing before letting go of the bitmap.
 */
#include "app/display/custom/normal/photo/ImageObject.h"

namespace vesk::display::custom::normal::photo {

ImageObject::ImageObject(std::shared_ptr<runtime::bitmap::BitmapData> bitmap) : _bitmap(std::move(bitmap)) {
  auto& g = graphics();
  g.beginBitmapFill(_bitmap, runtime::geom::Matrix(), false, false);
  g.drawRect(0, 0, _bitmap->width(), _bitmap->height());
  g.endFill();
}

void ImageObject::dispose() {
  graphics().clear();
  _bitmap.reset();
  MultiDraggable::dispose();
}

}  // namespace vesk::display::custom::normal::photo
