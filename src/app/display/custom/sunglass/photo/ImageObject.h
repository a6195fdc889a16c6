#pragma once

#include "app/display/custom/normal/photo/ImageObject.h"

namespace vesk::display::custom::sunglass::photo {

// The lens photo on its canvas. Its pixels are already pure black and white, so it carries
// no desaturating or contrast filter: on neutral pixels they change nothing, and a filtered
// 12-megapixel object costs a full offscreen pass on every pinch frame.
class ImageObject : public normal::photo::ImageObject {
 public:
  explicit ImageObject(std::shared_ptr<runtime::bitmap::BitmapData> bitmap);
};

}  // namespace vesk::display::custom::sunglass::photo
