/*
 * Runs the lens photo tool on top of ToolScene and carries each loaded picture from the upload
 * model to UploadCanvasSprite. The two handlers are made once in the constructor, join the model
 * in create and leave it in destroy.
 */
#include "app/scenes/custom/sunglass/SunglassPhotoScene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/casts/custom/sunglass/photo/PhotoCast.h"
#include "app/display/custom/sunglass/photo/UploadCanvasSprite.h"
#include "app/events/PhotoEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/sunglass/SunglassUploadModel.h"

namespace vesk::scenes::custom::sunglass {

SunglassPhotoScene::SunglassPhotoScene()
    : ToolScene("photo", "photo", [] { return std::make_shared<casts::custom::sunglass::photo::PhotoCast>(); }) {
  _completeHandler = framework::models::makeHandler([] {
    // The bitmap is read from the model when the event fires, so the handler needs no reference to
    // the scene.
    display::custom::sunglass::photo::UploadCanvasSprite::getInstance()->setBitmapData(
        Vesk::model().custom()->sunglassUpload()->bitmapData());
  });
  _errorHandler = framework::models::makeHandler([] { Vesk::model().alert(VeskStr::getStringById("079"), ""); });
}

// Covers a scene that is dropped without destroy; after a normal destroy this does nothing.
SunglassPhotoScene::~SunglassPhotoScene() { listen(false); }

void SunglassPhotoScene::listen(bool on) {
  // The flag keeps add and remove paired: a second listen(true) would otherwise add the handlers
  // again.
  if (on == _listening) return;
  _listening = on;
  auto upload = Vesk::model().custom()->sunglassUpload();
  if (on) {
    upload->add(events::PhotoEvent::IMAGE_LOAD_COMPLETE, _completeHandler);
    upload->add(events::PhotoEvent::IMAGE_LOAD_ERROR, _errorHandler);
  } else {
    upload->remove(events::PhotoEvent::IMAGE_LOAD_COMPLETE, _completeHandler);
    upload->remove(events::PhotoEvent::IMAGE_LOAD_ERROR, _errorHandler);
  }
}

void SunglassPhotoScene::create() {
  ToolScene::create();
  Vesk::model().setOkButtonEnabled(false);
  Vesk::model().setFinishButtonEnabled(true);
  // Comes last, when the base class has been created and the buttons are set.
  listen(true);
}

void SunglassPhotoScene::destroy() {
  listen(false);
  ToolScene::destroy();
}

}  // namespace vesk::scenes::custom::sunglass
