#pragma once

#include "app/display/custom/normal/photo/ImageObject.h"

namespace vesk::display::custom::sunglass::photo {

// The lens photo on its canvas: the eyeglass photo object shown fully desaturated.
class ImageObject : public normal::photo::ImageObject {
 public:
  explicit ImageObject(std::shared_ptr<runtime::bitmap::BitmapData> bitmap);
};

}  // namespace vesk::display::custom::sunglass::photo
