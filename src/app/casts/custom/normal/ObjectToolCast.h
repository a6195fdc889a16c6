#pragma once

#include <memory>

#include "app/core/casts/VeskCast.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::casts::custom::normal {

// A screen that places one object over the print (the text and photo screens): composes it
// into the working print on OK (unless a collaboration touch runs) and on the 3D preview;
// back closes the 3D view first. Leaving for the tool-type menu drops the tool's work.
class ObjectToolCast : public core::casts::VeskCast {
 public:
  ObjectToolCast();
  ~ObjectToolCast() override;

  void create() override;
  void destroy() override;

  virtual void compose() = 0;

 protected:
  // Drops the tool's work when the road goes to the tool-type menu.
  virtual void clearTool() = 0;
  // The first steps of leaving: the clear, and the way back to "standby" with its 0.2 s.
  std::shared_ptr<framework::command::list::SerialList> leavingSteps();

 private:
  framework::models::Handler _composeHandler;
  bool _listening = false;
};

}  // namespace vesk::casts::custom::normal
