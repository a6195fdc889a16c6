/*
 * Takes the child out of its parent, directly or, when the child is also an ICast, as the middle
 * step of a serial list. The removed hook thus runs before the removal and destroy() after it. The
 * list is built for each such execution, and its onComplete callback completes this command.
 */
#include "app/framework/command/RemoveChild.h"

#include "app/framework/command/Func.h"
#include "app/framework/command/InsertByFunc.h"
#include "app/framework/impl/ICast.h"
#include "app/framework/utils/ArgumentError.h"

namespace vesk::framework::command {

RemoveChild::RemoveChild(std::shared_ptr<runtime::display::DisplayObject> child, bool dispose)
    : _child(std::move(child)), _dispose(dispose) {
  if (!_child) throw utils::ArgumentError("パラメータ child が無効です。");
}

RemoveChild::RemoveChild(const std::shared_ptr<runtime::display::DisplayObject>&,
                         const std::shared_ptr<runtime::display::DisplayObject>&)
    : _dispose(false) {
  throw utils::Error("パラメータ dispose が無効です。");
}

void RemoveChild::remove() { _child->removeFromParent(_dispose); }

void RemoveChild::execute() {
  Command::execute();
  auto cast = std::dynamic_pointer_cast<impl::ICast>(_child);
  if (!cast) {
    remove();
    complete();
    return;
  }
  std::weak_ptr<Command> weak = weak_from_this();
  const bool owned = !weak.expired();
  RemoveChild* raw = this;
  std::weak_ptr<impl::ICast> weakCast = cast;
  _list = std::make_shared<list::SerialList>(
      std::make_shared<InsertByFunc>([weakCast]() -> CommandPtr {
        auto c = weakCast.lock();
        // Without a hook command this step completes at once and the removal follows.
        return c ? c->atRemovedCommand() : nullptr;
      }),
      std::make_shared<Func>([raw] { raw->remove(); }), std::make_shared<Func>([weakCast] {
        // The cast shares ownership with _child, so it outlives its removal from the parent and
        // can still be locked here while this command exists.
        if (auto c = weakCast.lock()) c->destroy();
      }));
  _list->onComplete = [weak, owned, raw] {
    std::shared_ptr<Command> keep;
    if (owned && !(keep = weak.lock())) return;
    raw->complete();
  };
  _list->execute();
}

}  // namespace vesk::framework::command
