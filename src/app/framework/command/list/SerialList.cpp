/*
 * Runs one child at a time from the loop in run, with _cursor as the index of the current one. A
 * child that completes inside its own execute only sets a flag and the loop goes on; one that
 * completes later makes childCompleted call run again. A restart raises _generation, so an older
 * loop leaves without touching the new run's state.
 */
#include "app/framework/command/list/SerialList.h"

namespace vesk::framework::command::list {

void SerialList::execute() {
  Command::execute();
  const auto generation = ++_generation;
  if (_current) _current->removeEventListener(events::CommandEvent::COMPLETE, completeListener());
  _current = nullptr;
  _inChildExecute = false;
  // run steps the cursor before reading, so -1 leads to index 0; an empty list completes at once.
  _cursor = -1;
  run(generation);
}

void SerialList::run(std::uint64_t generation) {
  auto keep = weak_from_this().lock();
  for (;;) {
    ++_cursor;
    if (_cursor < 0 || static_cast<std::size_t>(_cursor) >= _commands.size()) {
      _current = nullptr;
      complete();
      return;
    }
    CommandPtr command = _commands[static_cast<std::size_t>(_cursor)];
    _current = command.get();
    _completedInside = false;
    _inChildExecute = true;
    command->addEventListener(events::CommandEvent::COMPLETE, completeListener());
    try {
      command->execute();
    } catch (...) {
      // After a restart the flag belongs to the newer run.
      if (generation == _generation) _inChildExecute = false;
      throw;
    }
    if (generation != _generation) return;  // restarted from inside that command
    _inChildExecute = false;
    if (!_completedInside) return;  // it goes on later; childCompleted resumes the loop
  }
}

void SerialList::childCompleted(Command& child) {
  if (&child != _current) return;
  child.removeEventListener(events::CommandEvent::COMPLETE, completeListener());
  if (_inChildExecute) {
    _completedInside = true;
    return;
  }
  run(_generation);
}

}  // namespace vesk::framework::command::list
