/*
 * Moves the bitmap on to the normal photo object and sets up nothing more.
 */
#include "app/display/custom/sunglass/photo/ImageObject.h"

namespace vesk::display::custom::sunglass::photo {

ImageObject::ImageObject(std::shared_ptr<runtime::bitmap::BitmapData> bitmap)
    : normal::photo::ImageObject(std::move(bitmap)) {}

}  // namespace vesk::display::custom::sunglass::photo
