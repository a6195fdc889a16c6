#pragma once

#include <cstdint>
#include <utility>

#include "app/framework/command/list/CommandList.h"

namespace vesk::framework::command::list {

// Runs its commands one after another. Synchronous completions are taken up by a loop, not
// by recursion, so a long run of synchronous commands does not deepen the stack.
class SerialList : public CommandList {
 public:
  SerialList() = default;
  explicit SerialList(const CommandEntries& entries) : CommandList(entries) {}
  template <typename E1, typename... E>
    requires(!std::is_same_v<std::decay_t<E1>, CommandEntries>)
  explicit SerialList(E1&& first, E&&... rest)
      : CommandList(CommandEntries{CommandEntry(std::forward<E1>(first)), CommandEntry(std::forward<E>(rest))...}) {}

  void execute() override;

 protected:
  void childCompleted(Command& child) override;

 private:
  void run(std::uint64_t generation);

  std::uint64_t _generation = 0;
  Command* _current = nullptr;
  bool _inChildExecute = false;
  bool _completedInside = false;
};

}  // namespace vesk::framework::command::list
