#pragma once

#include <vector>

#include "app/framework/command/Command.h"
#include "app/framework/command/CommandEntry.h"

namespace vesk::framework::command::list {

// An ordered list of commands and a cursor (-1 when idle).
class CommandList : public Command {
 public:
  // Appends the normalised entries (a running parallel list also starts them).
  virtual void addCommand(const CommandEntries& entries);
  template <typename... E>
  void addCommands(E&&... entries) {
    addCommand(CommandEntries{CommandEntry(std::forward<E>(entries))...});
  }
  // Puts the command, as it is, right after the cursor and returns it.
  virtual CommandPtr insertCommand(const CommandPtr& command);
  // Removes every occurrence; refused while the list executes.
  CommandPtr removeCommand(const CommandPtr& command);
  void removeCommands();
  void reverse();

  const std::vector<CommandPtr>& commands() const { return _commands; }
  std::size_t length() const { return _commands.size(); }
  int cursor() const { return _cursor; }

  // Empty entries are skipped, functions become Funcs, groups become parallel lists.
  static std::vector<CommandPtr> normalize(const CommandEntries& entries);

 protected:
  CommandList() = default;
  explicit CommandList(const CommandEntries& entries);

  // The listener this list puts on the commands it runs; made on first use.
  const CommandListener& completeListener();
  virtual void childCompleted(Command& child) = 0;

  std::vector<CommandPtr> _commands;
  int _cursor = -1;

 private:
  CommandListener _completeListener;
};

}  // namespace vesk::framework::command::list
