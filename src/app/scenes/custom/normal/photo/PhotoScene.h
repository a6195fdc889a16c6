#pragma once

#include "app/framework/models/AbstractModel.h"
#include "app/scenes/custom/normal/ToolScene.h"

namespace vesk::scenes::custom::normal::photo {

// "custom/photo": the eyeglass photo tool's screen. Shows a photo once it is decoded and
// tells the customer when a pick cannot be used.
class PhotoScene : public ToolScene {
 public:
  PhotoScene();
  ~PhotoScene() override;
  void create() override;
  void destroy() override;

 private:
  void listen(bool on);

  framework::models::Handler _completeHandler, _errorHandler;
  bool _listening = false;
};

}  // namespace vesk::scenes::custom::normal::photo
