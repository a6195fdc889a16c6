#pragma once

#include <functional>

#include "app/framework/command/Command.h"

namespace vesk::framework::command {

// Asks its function for a command on every execution, runs that command and completes with
// it; completes at once when the function gives none. Scene and cast hooks run this way.
class InsertByFunc : public Command {
 public:
  using Factory = std::function<CommandPtr()>;
  explicit InsertByFunc(Factory func);

  void execute() override;
  const CommandPtr& command() const { return _command; }

 private:
  Factory _func;
  CommandPtr _command;
  CommandListener _listener;
};

}  // namespace vesk::framework::command
