#pragma once

#include "app/core/scenes/VeskSceneObject.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::scenes::share {

// "share/twitter": runs the Twitter share and ends it with the completion alert.
class TwitterScene : public core::scenes::VeskSceneObject {
 public:
  explicit TwitterScene(std::string name = "twitter");
  void create() override;
  void destroy() override;

 private:
  framework::models::Handler _back;
  framework::models::Handler _oauthComplete;
  framework::models::Handler _tweetComplete;
};

}  // namespace vesk::scenes::share
