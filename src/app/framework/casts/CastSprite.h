#pragma once

#include "app/framework/impl/ICast.h"
#include "runtime/display/Sprite.h"

namespace vesk::framework::casts {

// The plain cast: a sprite with empty hooks and no commands.
class CastSprite : public runtime::display::Sprite, public impl::ICast {
 public:
  void create() override {}
  void destroy() override {}
  command::CommandPtr atAddedCommand() override { return nullptr; }
  command::CommandPtr atRemovedCommand() override { return nullptr; }
};

}  // namespace vesk::framework::casts
