/*
 * Runs a command obtained at execution time and completes through a listener placed on it, which
 * later executions reuse.
 */
#include "app/framework/command/InsertByFunc.h"

#include "app/framework/utils/ArgumentError.h"

namespace vesk::framework::command {

InsertByFunc::InsertByFunc(Factory func) : _func(std::move(func)) {
  if (!_func) throw utils::ArgumentError("パラメータ func が無効です。");
}

void InsertByFunc::execute() {
  Command::execute();
  // A command left from an earlier execution must no longer complete this one.
  if (_command && _listener) _command->removeEventListener(events::CommandEvent::COMPLETE, _listener);
  _command = _func();
  if (!_command) {
    complete();
    return;
  }
  if (!_listener) {
    std::weak_ptr<Command> weak = weak_from_this();
    InsertByFunc* raw = this;
    const bool owned = !weak.expired();
    _listener = makeCommandListener([weak, raw, owned](const events::CommandEvent& event) {
      std::shared_ptr<Command> keep;
      if (owned && !(keep = weak.lock())) return;
      if (event.currentTarget != raw->_command.get()) return;
      raw->_command->removeEventListener(events::CommandEvent::COMPLETE, raw->_listener);
      raw->complete();
    });
  }
  // This local pointer keeps the command alive if a listener executes this object again and
  // replaces _command.
  CommandPtr command = _command;
  // Registered before execute(), because a command such as Func completes inside that call.
  command->addEventListener(events::CommandEvent::COMPLETE, _listener);
  command->execute();
}

}  // namespace vesk::framework::command
