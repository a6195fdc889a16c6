/*
 * Declares the photo tool as a set of overrides on the shared lens screen; it has no fields of its
 * own, since the bar is held by the base class and the photo by the upload model.
 */
#pragma once

#include "app/casts/custom/sunglass/LensToolCast.h"

namespace vesk::display::custom::sunglass::photo {
class UploadTool;
}

namespace vesk::casts::custom::sunglass::photo {

// "sunglass_custom/photo": a black-and-white camera-roll photo on the lenses.
class PhotoCast : public LensToolCast {
 public:
  void create() override;
  std::shared_ptr<display::custom::sunglass::photo::UploadTool> tool() const;
  void compose() override;

 protected:
  std::shared_ptr<core::display::DisposableSprite> makeBar() override;
  framework::command::CommandPtr hideBar() override;
  std::shared_ptr<runtime::display::DisplayObject> canvas() override;
  bool okBlocked() const override;
  void afterCommit() override;
};

}  // namespace vesk::casts::custom::sunglass::photo
