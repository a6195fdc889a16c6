#pragma once

#include "app/framework/command/Command.h"

namespace vesk::framework::impl {

// A screen or part of a screen with set-up and tear-down hooks; the two commands may animate
// it in and out (null: nothing to wait for).
class ICast {
 public:
  virtual ~ICast() = default;
  virtual void create() = 0;
  virtual void destroy() = 0;
  virtual command::CommandPtr atAddedCommand() = 0;
  virtual command::CommandPtr atRemovedCommand() = 0;
};

}  // namespace vesk::framework::impl
