#pragma once

#include <memory>

#include "app/drag/MultiDraggable.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::display::custom::normal::photo {

// A photo on a tool canvas at its natural size, moved, turned and scaled by fingers anywhere
// on the canvas. Drawn unsmoothed; the photo itself is shared, never copied.
class ImageObject : public drag::MultiDraggable {
 public:
  explicit ImageObject(std::shared_ptr<runtime::bitmap::BitmapData> bitmap);

  const std::shared_ptr<runtime::bitmap::BitmapData>& bitmap() const { return _bitmap; }
  void dispose() override;

 private:
  std::shared_ptr<runtime::bitmap::BitmapData> _bitmap;
};

}  // namespace vesk::display::custom::normal::photo
