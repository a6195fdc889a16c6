#pragma once

#include <memory>

#include "app/display/custom/normal/ObjectCanvasSprite.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::display::custom::normal::photo {

class ImageObject;

// The eyeglass photo tool's canvas: the committed print, the photo and the overlays. Built by
// setBitmapData(); the photo takes the photo model's placement when it has one.
class PhotoCanvasSprite : public ObjectCanvasSprite {
 public:
  static std::shared_ptr<PhotoCanvasSprite> getInstance();
  static void resetInstance();

  void setBitmapData(const std::shared_ptr<runtime::bitmap::BitmapData>& photo);
  const std::shared_ptr<ImageObject>& imageObject() const { return _image; }
  void dispose() override;

 private:
  std::shared_ptr<ImageObject> _image;
};

}  // namespace vesk::display::custom::normal::photo
