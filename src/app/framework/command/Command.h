#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/events/CommandEvent.h"
#include "app/framework/impl/ICommand.h"

namespace vesk::framework::command {

// A listener of command events; identity is the pointer.
using CommandListener = std::shared_ptr<const std::function<void(const events::CommandEvent&)>>;

inline CommandListener makeCommandListener(std::function<void(const events::CommandEvent&)> f) {
  return std::make_shared<const std::function<void(const events::CommandEvent&)>>(std::move(f));
}

// A unit of work: execute() starts it, complete() ends it. Commands are always owned by
// shared_ptr; closures that outlive a step hold weak references to them.
class Command : public impl::ICommand, public std::enable_shared_from_this<Command> {
 public:
  Command() = default;
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;
  ~Command() override = default;

  void execute() override;
  void complete() override;

  std::function<void()> onStart;
  std::function<void()> onComplete;

  bool isExecuting() const { return _isExecuting; }
  // Set when the work ended without doing what was asked (a statement that kept failing).
  bool failed() const { return _error; }

  void addEventListener(const std::string& type, const CommandListener& listener);
  void removeEventListener(const std::string& type, const CommandListener& listener);
  bool hasEventListener(const std::string& type, const CommandListener& listener) const;

 protected:
  void dispatchCommandEvent(const std::string& type);

  bool _error = false;

 private:
  struct Entry {
    std::string type;
    CommandListener listener;
  };
  bool _isExecuting = false;
  std::vector<Entry> _listeners;
};

using CommandPtr = std::shared_ptr<Command>;

}  // namespace vesk::framework::command
