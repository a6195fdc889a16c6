/*
 * Starts the children in list order and counts their completions in _cursor; the list completes
 * when that count reaches its size. A restart raises _generation, which ends a start loop still
 * running further up the stack.
 */
#include "app/framework/command/list/ParallelList.h"

namespace vesk::framework::command::list {

void ParallelList::execute() {
  Command::execute();
  const auto generation = ++_generation;
  for (const auto& c : _commands) c->removeEventListener(events::CommandEvent::COMPLETE, completeListener());
  _cursor = 0;
  auto keep = weak_from_this().lock();
  // Commands appended during the loop are started by addCommand, so the loop stops at the old size
  // and does not start them twice.
  const std::size_t count = _commands.size();
  if (count == 0) {
    complete();
    return;
  }
  for (std::size_t i = 0; i < count && i < _commands.size(); ++i) {
    CommandPtr command = _commands[i];
    start(command);
    if (generation != _generation) return;
  }
}

void ParallelList::start(const CommandPtr& command) {
  command->addEventListener(events::CommandEvent::COMPLETE, completeListener());
  command->execute();
}

void ParallelList::addCommand(const CommandEntries& entries) {
  auto normalized = normalize(entries);
  // The whole batch is stored before the first start: with 1 command running and 2 added, a
  // synchronous completion gives 1 of 3, not an early end.
  _commands.insert(_commands.end(), normalized.begin(), normalized.end());
  if (!isExecuting()) return;
  auto keep = weak_from_this().lock();
  for (const auto& c : normalized) start(c);
}

CommandPtr ParallelList::insertCommand(const CommandPtr& command) {
  CommandList::insertCommand(command);
  if (isExecuting()) {
    auto keep = weak_from_this().lock();
    start(command);
  }
  return command;
}

void ParallelList::childCompleted(Command& child) {
  child.removeEventListener(events::CommandEvent::COMPLETE, completeListener());
  ++_cursor;
  if (isExecuting() && static_cast<std::size_t>(_cursor) >= _commands.size()) complete();
}

}  // namespace vesk::framework::command::list
