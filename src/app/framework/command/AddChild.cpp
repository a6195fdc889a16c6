/*
 * Puts the child into its parent, directly or, when the child is also an ICast, as the first step
 * of a serial list. That list is built anew for each such execution, and its onComplete callback
 * completes this command. The steps hold a raw pointer or a weak cast, so the list owned by this
 * command never owns it back.
 */
#include "app/framework/command/AddChild.h"

#include "app/framework/command/Func.h"
#include "app/framework/command/InsertByFunc.h"
#include "app/framework/impl/ICast.h"
#include "app/framework/utils/ArgumentError.h"

namespace vesk::framework::command {

AddChild::AddChild(std::shared_ptr<runtime::display::DisplayObjectContainer> parent,
                   std::shared_ptr<runtime::display::DisplayObject> child, int index)
    : _parent(std::move(parent)), _child(std::move(child)), _index(index) {
  if (!_parent) throw utils::ArgumentError("パラメータ parent が無効です。");
  if (!_child) throw utils::ArgumentError("パラメータ child が無効です。");
}

void AddChild::add() {
  if (_index == -1) {
    _parent->addChild(_child);
  } else {
    _parent->addChildAt(_child, _index);
  }
}

void AddChild::execute() {
  Command::execute();
  auto cast = std::dynamic_pointer_cast<impl::ICast>(_child);
  if (!cast) {
    add();
    complete();
    return;
  }
  std::weak_ptr<Command> weak = weak_from_this();
  AddChild* raw = this;
  std::weak_ptr<impl::ICast> weakCast = cast;
  _list = std::make_shared<list::SerialList>(
      std::make_shared<Func>([raw] { raw->add(); }), std::make_shared<Func>([weakCast] {
        if (auto c = weakCast.lock()) c->create();
      }),
      std::make_shared<InsertByFunc>([weakCast]() -> CommandPtr {
        // Asked for only when this step runs, after the add and create() steps; a null result lets
        // the step complete at once.
        auto c = weakCast.lock();
        return c ? c->atAddedCommand() : nullptr;
      }));
  // False when no shared_ptr owns the command: its weak pointer is then empty from the start and
  // must not be read as "already destroyed".
  const bool owned = !weak.expired();
  _list->onComplete = [weak, owned, raw] {
    std::shared_ptr<Command> keep;
    if (owned && !(keep = weak.lock())) return;
    raw->complete();
  };
  _list->execute();
}

}  // namespace vesk::framework::command
