/*
 * Passes a scene path to the manager and completes within the same call, without waiting for the
 * scene change.
 */
#include "app/framework/command/Goto.h"

#include "app/framework/scenes/SceneManager.h"
#include "app/framework/utils/ArgumentError.h"
#include "runtime/core/Log.h"

namespace vesk::framework::command {

Goto::Goto(std::shared_ptr<scenes::SceneManager> sceneManager, std::string path)
    : _manager(std::move(sceneManager)), _path(std::move(path)) {
  if (!_manager) throw utils::ArgumentError("パラメータ sceneManager が無効です。");
}

void Goto::execute() {
  Command::execute();
  // Asked at execution, so one command may go directly the first time and queue the next.
  if (_manager->isTransition()) {
    _manager->setNextPath(_path);
  } else {
    _manager->gotoScene(_path);
  }
  runtime::core::Log::debug("goto>" + _path);
  complete();
}

}  // namespace vesk::framework::command
