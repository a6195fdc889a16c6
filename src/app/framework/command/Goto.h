#pragma once

#include <memory>
#include <string>

#include "app/framework/command/Command.h"

namespace vesk::framework::scenes {
class SceneManager;
}

namespace vesk::framework::command {

// Goes to a path; during a transition it queues the path as the manager's next one.
class Goto : public Command {
 public:
  Goto(std::shared_ptr<scenes::SceneManager> sceneManager, std::string path);

  void execute() override;
  const std::string& path() const { return _path; }

 private:
  std::shared_ptr<scenes::SceneManager> _manager;
  std::string _path;
};

}  // namespace vesk::framework::command
