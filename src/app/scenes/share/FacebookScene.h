#pragma once

#include "app/core/scenes/VeskSceneObject.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::scenes::share {

// "share/facebook": runs the Facebook share and ends it with the completion alert or a cancel.
class FacebookScene : public core::scenes::VeskSceneObject {
 public:
  explicit FacebookScene(std::string name = "facebook");
  void create() override;
  void destroy() override;

 private:
  framework::models::Handler _back;
  framework::models::Handler _oauthComplete;
  framework::models::Handler _postComplete;
  framework::models::Handler _cancel;
};

}  // namespace vesk::scenes::share
