#pragma once

#include <string>

namespace vesk::framework::command {
class Command;
}

namespace vesk::framework::events {

// What a command signals; the event carries only its type and the command that sent it.
struct CommandEvent {
  static constexpr const char* START = "command_start";
  static constexpr const char* COMPLETE = "command_complete";

  std::string type;
  command::Command* currentTarget = nullptr;
};

}  // namespace vesk::framework::events
