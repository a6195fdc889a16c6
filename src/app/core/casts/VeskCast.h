#pragma once

#include <functional>
#include <memory>

#include "app/framework/casts/CastSprite.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::core::casts {

// The app's screen cast: between create() and destroy() it hears the header's back and OK on
// the global model. Casts that override the hooks call these.
class VeskCast : public framework::casts::CastSprite {
 public:
  VeskCast();
  ~VeskCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  std::function<void()> onTrigerdBack;
  std::function<void()> onTrigerdOk;

 private:
  // The handlers do nothing once the cast is gone.
  std::shared_ptr<int> _life = std::make_shared<int>(0);
  framework::models::Handler _backHandler;
  framework::models::Handler _okHandler;
};

}  // namespace vesk::core::casts
