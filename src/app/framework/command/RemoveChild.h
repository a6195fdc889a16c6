#pragma once

#include <memory>

#include "app/framework/command/Command.h"
#include "app/framework/command/list/SerialList.h"
#include "runtime/display/DisplayObject.h"

namespace vesk::framework::command {

// Takes a display object out of its parent, disposing it unless asked not to. For a cast:
// its removed command, the removal, then destroy().
class RemoveChild : public Command {
 public:
  explicit RemoveChild(std::shared_ptr<runtime::display::DisplayObject> child, bool dispose = true);
  // Guards against a parent passed first: always throws.
  RemoveChild(const std::shared_ptr<runtime::display::DisplayObject>& parent,
              const std::shared_ptr<runtime::display::DisplayObject>& child);

  void execute() override;

 private:
  void remove();

  std::shared_ptr<runtime::display::DisplayObject> _child;
  bool _dispose;
  std::shared_ptr<list::SerialList> _list;
};

}  // namespace vesk::framework::command
