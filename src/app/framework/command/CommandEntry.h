/*
 * Lets callers mix nulls, functions, groups and commands in one list by turning each into a tagged
 * value. The constructors are implicit, and each sets the tag together with the member that
 * belongs to it. Readers look at kind() first, because the members of the other kinds stay empty.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/framework/command/Command.h"

namespace vesk::framework::command {

// One entry handed to a command list before normalisation: nothing, a function (becomes a
// Func), a group of entries (becomes a ParallelList) or a command.
class CommandEntry {
 public:
  enum class Kind { Empty, Function, Group, Command };

  CommandEntry() = default;
  CommandEntry(std::nullptr_t) {}
  template <typename C>
    requires std::derived_from<C, Command>
  CommandEntry(std::shared_ptr<C> command) {
    // A null command leaves the entry Empty, so an optional step can be passed without a check.
    if (command) {
      kind_ = Kind::Command;
      command_ = std::move(command);
    }
  }
  CommandEntry(std::function<void()> f) {
    if (f) {
      kind_ = Kind::Function;
      function_ = std::move(f);
    }
  }
  // Takes other callables, such as lambdas, and drops what they return. The exclusions leave
  // command pointers, std::function<void()> and entries to their own constructors.
  template <typename F>
    requires(std::invocable<F&> && !std::is_convertible_v<F, CommandPtr> &&
             !std::is_same_v<std::decay_t<F>, std::function<void()>> &&
             !std::is_same_v<std::decay_t<F>, CommandEntry> && !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
  CommandEntry(F f) : kind_(Kind::Function), function_([f = std::move(f)]() mutable { f(); }) {}
  // A group without entries is still a Group, not Empty.
  CommandEntry(std::vector<CommandEntry> group) : kind_(Kind::Group), group_(std::move(group)) {}
  CommandEntry(std::initializer_list<CommandEntry> group) : kind_(Kind::Group), group_(group) {}

  Kind kind() const { return kind_; }
  const CommandPtr& command() const { return command_; }
  const std::function<void()>& function() const { return function_; }
  const std::vector<CommandEntry>& group() const { return group_; }

 private:
  Kind kind_ = Kind::Empty;
  CommandPtr command_;
  std::function<void()> function_;
  std::vector<CommandEntry> group_;
};

using CommandEntries = std::vector<CommandEntry>;

}  // namespace vesk::framework::command
