#pragma once

#include <functional>
#include <string>

#include "app/framework/command/Command.h"

namespace vesk::framework::scenes {

// Runs one scene hook inside a transition: asks for its command (anew on every run) and
// waits for it. A hook that throws, or whose command throws when started, is logged and
// counts as done, so one faulty scene cannot hold the manager in a transition.
class SceneHookCommand : public command::Command {
 public:
  using Hook = std::function<command::CommandPtr()>;
  SceneHookCommand(std::string what, Hook hook);

  void execute() override;

 private:
  void failed(const char* reason);

  std::string _what;
  Hook _hook;
  command::CommandPtr _command;
  command::CommandListener _listener;
};

}  // namespace vesk::framework::scenes
