/*
 * Abstract interface with one call to run a command and one to complete it.
 */
#pragma once

namespace vesk::framework::impl {

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void execute() = 0;
  virtual void complete() = 0;
};

}  // namespace vesk::framework::impl
