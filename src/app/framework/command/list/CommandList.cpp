/*
 * Holds the commands of a list and the parts that its concrete kinds share: normalising entries,
 * editing, and a listener for child completion. Subclasses put that listener on the commands they
 * run, and it passes each completed child to their childCompleted().
 */
#include "app/framework/command/list/CommandList.h"

#include <algorithm>

#include "app/framework/command/Func.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/utils/Error.h"

namespace vesk::framework::command::list {

namespace {
constexpr const char* kRunning = "コマンド実行中にこのメソッドは利用できません。";
}

CommandList::CommandList(const CommandEntries& entries) : _commands(normalize(entries)) {}

std::vector<CommandPtr> CommandList::normalize(const CommandEntries& entries) {
  std::vector<CommandPtr> out;
  out.reserve(entries.size());
  for (const auto& e : entries) {
    switch (e.kind()) {
      case CommandEntry::Kind::Empty:
        break;
      case CommandEntry::Kind::Function:
        out.push_back(std::make_shared<Func>(e.function()));
        break;
      case CommandEntry::Kind::Group:
        // The whole group takes one place in this list, so [a, {b, c}, d] gives three commands.
        out.push_back(std::make_shared<ParallelList>(e.group()));
        break;
      case CommandEntry::Kind::Command:
        out.push_back(e.command());
        break;
    }
  }
  return out;
}

void CommandList::addCommand(const CommandEntries& entries) {
  auto normalized = normalize(entries);
  _commands.insert(_commands.end(), normalized.begin(), normalized.end());
}

CommandPtr CommandList::insertCommand(const CommandPtr& command) {
  // An idle list has cursor -1 and inserts at 0, the front; cursor 2 inserts at 3. The clamp keeps
  // a cursor at or past the end within the list. Two insertions at the same cursor end up with the
  // later one first.
  const auto at = static_cast<std::size_t>(std::clamp<long>(_cursor + 1, 0, static_cast<long>(_commands.size())));
  _commands.insert(_commands.begin() + static_cast<std::ptrdiff_t>(at), command);
  return command;
}

CommandPtr CommandList::removeCommand(const CommandPtr& command) {
  // Removal while running would shift the commands under the cursor.
  if (isExecuting()) throw utils::Error(kRunning);
  _commands.erase(std::remove(_commands.begin(), _commands.end(), command), _commands.end());
  return command;
}

void CommandList::removeCommands() {
  if (isExecuting()) throw utils::Error(kRunning);
  _commands.clear();
}

void CommandList::reverse() { std::reverse(_commands.begin(), _commands.end()); }

const CommandListener& CommandList::completeListener() {
  if (!_completeListener) {
    // Made on first use because weak_from_this() is still empty in the constructor, before a
    // shared_ptr owns the list.
    std::weak_ptr<Command> weak = weak_from_this();
    CommandList* raw = this;
    const bool owned = !weak.expired();
    // One listener serves all children, which lets it be removed by pointer; currentTarget tells
    // which child has completed.
    _completeListener = makeCommandListener([weak, raw, owned](const events::CommandEvent& event) {
      std::shared_ptr<Command> keep;
      if (owned) {
        keep = weak.lock();
        if (!keep) return;  // the list is gone; nothing waits for this command any more
      }
      if (event.currentTarget) raw->childCompleted(*event.currentTarget);
    });
  }
  return _completeListener;
}

}  // namespace vesk::framework::command::list
