/*
 * Supplies the photo tool's part of the lens screen flow: create() hands the upload model's bitmap
 * to the shared canvas, compose() draws that canvas into the edit print, and the model's temporary
 * data is cleared after the commit.
 */
#include "app/casts/custom/sunglass/photo/PhotoCast.h"

#include "app/Vesk.h"
#include "app/display/custom/sunglass/photo/UploadCanvasSprite.h"
#include "app/display/custom/sunglass/photo/UploadTool.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/sunglass/SunglassUploadModel.h"

namespace vesk::casts::custom::sunglass::photo {

using display::custom::sunglass::photo::UploadCanvasSprite;
using display::custom::sunglass::photo::UploadTool;

void PhotoCast::create() {
  LensToolCast::create();
  // The canvas is shared between visits, so it is given the model's current bitmap each time the
  // screen is created.
  UploadCanvasSprite::getInstance()->setBitmapData(Vesk::model().custom()->sunglassUpload()->bitmapData());
}

std::shared_ptr<UploadTool> PhotoCast::tool() const { return std::dynamic_pointer_cast<UploadTool>(bar()); }

void PhotoCast::compose() {
  auto custom = Vesk::model().custom();
  auto c = UploadCanvasSprite::getInstance();
  // The padding is a view aid that must not end up in the print, so it is hidden for the draw and
  // shown again straight after.
  c->hidePadding();
  custom->drawBitmapData(*c, custom->contentToOutputScale());
  c->showPadding();
}

std::shared_ptr<core::display::DisposableSprite> PhotoCast::makeBar() { return std::make_shared<UploadTool>(); }

framework::command::CommandPtr PhotoCast::hideBar() { return tool()->getHideTween(); }

std::shared_ptr<runtime::display::DisplayObject> PhotoCast::canvas() { return UploadCanvasSprite::getInstance(); }

// The touch flag is the one in the collaboration model, which the pattern, stamp and text tools
// read as well.
bool PhotoCast::okBlocked() const { return Vesk::model().collaboration()->isTouching; }

void PhotoCast::afterCommit() { Vesk::model().custom()->sunglassUpload()->clearTemp(); }

}  // namespace vesk::casts::custom::sunglass::photo
