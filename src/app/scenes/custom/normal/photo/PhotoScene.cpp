/*
 * Runs the photo tool on top of ToolScene and links the photo model to the canvas. Between create
 * and destroy two handlers listen to the model: a finished load passes its bitmap to
 * PhotoCanvasSprite, a failed one raises an alert.
 */
#include "app/scenes/custom/normal/photo/PhotoScene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/casts/custom/normal/photo/PhotoCast.h"
#include "app/display/custom/normal/photo/PhotoCanvasSprite.h"
#include "app/events/PhotoEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PhotoModel.h"

namespace vesk::scenes::custom::normal::photo {

PhotoScene::PhotoScene()
    : ToolScene("photo", "photo", [] { return std::make_shared<casts::custom::normal::photo::PhotoCast>(); }) {
  _completeHandler = framework::models::makeHandler([] {
    display::custom::normal::photo::PhotoCanvasSprite::getInstance()->setBitmapData(
        Vesk::model().custom()->photo()->bitmapData());
  });
  _errorHandler = framework::models::makeHandler(
      [] { Vesk::model().alert(VeskStr::getStringById("079"), ""); });
}

PhotoScene::~PhotoScene() { listen(false); }

void PhotoScene::listen(bool on) {
  // Makes repeated calls harmless: the destructor's listen(false) after destroy returns here
  // without touching the model.
  if (on == _listening) return;
  _listening = on;
  auto photo = Vesk::model().custom()->photo();
  if (on) {
    photo->add(events::PhotoEvent::IMAGE_LOAD_COMPLETE, _completeHandler);
    photo->add(events::PhotoEvent::IMAGE_LOAD_ERROR, _errorHandler);
  } else {
    // Removal uses the same stored handler objects that were added, which is why they are members.
    photo->remove(events::PhotoEvent::IMAGE_LOAD_COMPLETE, _completeHandler);
    photo->remove(events::PhotoEvent::IMAGE_LOAD_ERROR, _errorHandler);
  }
}

void PhotoScene::create() {
  ToolScene::create();
  listen(true);
}

void PhotoScene::destroy() {
  // Stops listening before the base class tears the screen down.
  listen(false);
  ToolScene::destroy();
}

}  // namespace vesk::scenes::custom::normal::photo
