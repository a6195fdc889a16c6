#pragma once

#include "app/framework/command/Command.h"
#include "app/framework/utils/EnterFrameUtil.h"

namespace vesk::framework::command {

// Waits a time counted in frames of the frame-function registry: ceil(frame rate x seconds),
// fixed when the command is built.
class Wait : public Command {
 public:
  explicit Wait(double seconds);
  ~Wait() override;

  void execute() override;
  void complete() override;

  double seconds() const { return _seconds; }
  int frames() const { return _frames; }
  int counter() const { return _counter; }

 private:
  void onFrame();

  double _seconds;
  int _frames;
  int _counter = 0;
  utils::FrameFunction _frameFunction;
};

}  // namespace vesk::framework::command
