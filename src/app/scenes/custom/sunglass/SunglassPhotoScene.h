#pragma once

#include "app/framework/models/AbstractModel.h"
#include "app/scenes/custom/normal/ToolScene.h"

namespace vesk::scenes::custom::sunglass {

// "sunglass_custom/photo": the lens photo. A loaded photo goes onto the canvas; a failed pick
// shows alert 079.
class SunglassPhotoScene : public normal::ToolScene {
 public:
  SunglassPhotoScene();
  ~SunglassPhotoScene() override;
  void create() override;
  void destroy() override;

 private:
  void listen(bool on);

  framework::models::Handler _completeHandler, _errorHandler;
  bool _listening = false;
};

}  // namespace vesk::scenes::custom::sunglass
