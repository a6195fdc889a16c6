#pragma once

#include <memory>

#include "app/framework/command/Command.h"
#include "app/framework/command/list/SerialList.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace vesk::framework::command {

// Adds a display object to a container (on top for index -1). For a cast: add, create(),
// then its added command; completes when that command has.
class AddChild : public Command {
 public:
  AddChild(std::shared_ptr<runtime::display::DisplayObjectContainer> parent,
           std::shared_ptr<runtime::display::DisplayObject> child, int index = -1);

  void execute() override;

 private:
  void add();

  std::shared_ptr<runtime::display::DisplayObjectContainer> _parent;
  std::shared_ptr<runtime::display::DisplayObject> _child;
  int _index;
  std::shared_ptr<list::SerialList> _list;
};

}  // namespace vesk::framework::command
