#pragma once

#include <cstdint>
#include <utility>

#include "app/framework/command/list/CommandList.h"

namespace vesk::framework::command::list {

// Starts every command at once, in list order, each up to where it waits; completes when
// all have completed. Commands added while it runs are started at once.
class ParallelList : public CommandList {
 public:
  ParallelList() = default;
  explicit ParallelList(const CommandEntries& entries) : CommandList(entries) {}
  template <typename E1, typename... E>
    requires(!std::is_same_v<std::decay_t<E1>, CommandEntries>)
  explicit ParallelList(E1&& first, E&&... rest)
      : CommandList(CommandEntries{CommandEntry(std::forward<E1>(first)), CommandEntry(std::forward<E>(rest))...}) {}

  void execute() override;
  void addCommand(const CommandEntries& entries) override;
  CommandPtr insertCommand(const CommandPtr& command) override;

 protected:
  void childCompleted(Command& child) override;

 private:
  void start(const CommandPtr& command);

  std::uint64_t _generation = 0;
};

}  // namespace vesk::framework::command::list
