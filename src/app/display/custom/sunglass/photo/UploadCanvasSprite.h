#pragma once

#include <memory>

#include "app/display/custom/normal/ObjectCanvasSprite.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::display::custom::sunglass::photo {

class ImageObject;

// The lens photo's canvas: the committed lens print and the temp layer, each masked to the
// lenses, the veil, the photo (not masked), the margin overlay, the work-in-progress set's
// copyright image and the drag guide. Built by setBitmapData().
class UploadCanvasSprite : public normal::ObjectCanvasSprite {
 public:
  static std::shared_ptr<UploadCanvasSprite> getInstance();

  void setBitmapData(const std::shared_ptr<runtime::bitmap::BitmapData>& photo);
  // The view-only layers (backdrop, veil, margin, copyright, guide) hidden for a draw into a
  // bitmap, and shown again.
  void hidePadding();
  void showPadding();
  const std::shared_ptr<ImageObject>& imageObject() const { return _image; }
  // The photo object alone drawn into a print-sized bitmap at contentToOutputScale.
  void drawPhotoInto(runtime::bitmap::BitmapData& target) const;
  void dispose() override;

 private:
  std::shared_ptr<ImageObject> _image;
  std::shared_ptr<runtime::display::Shape> _temp;
  std::shared_ptr<runtime::display::Shape> _veil;
  std::shared_ptr<runtime::display::Shape> _copyright;
  std::shared_ptr<runtime::display::DisplayObject> _tempMask;
};

}  // namespace vesk::display::custom::sunglass::photo
