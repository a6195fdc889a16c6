#pragma once

#include "app/framework/command/list/SerialList.h"

namespace vesk::casts::custom::normal {

// Steps every eyeglass tool screen takes the same way.
class ToolCastSteps {
 public:
  ToolCastSteps() = delete;

  // The header's back: closes the 3D view first, else goes back in the scene history.
  static void back();
  // When the design state is not "standby": back to it and 0.2 s for the container to move.
  static void returnToStandby(framework::command::list::SerialList& list);
};

}  // namespace vesk::casts::custom::normal
