#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/framework/command/Command.h"
#include "app/framework/scenes/SceneObject.h"

namespace vesk::framework::scenes {

// The root of the scene tree ("index"): goes from path to path, unloading the levels the new
// path leaves (deepest first) and loading the new ones (top first), with a history for going
// back, one queued next path and the hash of the last path.
class SceneManager : public SceneObject {
 public:
  SceneManager();

  void setName(std::string name) override;
  command::CommandPtr onSceneLoadCommand() const override { return nullptr; }
  void setOnSceneLoadCommand(command::CommandPtr c) override;
  command::CommandPtr onSceneUnloadCommand() const override { return nullptr; }
  void setOnSceneUnloadCommand(command::CommandPtr c) override;

  const std::string& path() const { return _path; }
  const std::string& destinationPath() const { return _destinationPath; }
  const std::string& departurePath() const { return _departurePath; }
  bool isTransition() const { return _isTransition; }
  bool fromHistoryBack() const { return _fromHistoryBack; }
  const std::string& hash() const { return _hash; }
  // Newest last; callers may pop or clear entries.
  std::vector<std::string>& history() { return _history; }
  bool hasHistroy() const { return !_history.empty(); }
  std::string prevPath() const { return _history.empty() ? std::string() : _history.back(); }
  const std::string& nextPath() const { return _nextPath; }
  // Only during a transition.
  void setNextPath(const std::string& path);
  // Names of the loaded levels, top first.
  const std::vector<std::string>& levels() const { return _levels; }

  // Dropped when the path is empty or a transition runs. Throws when a name is not in the tree.
  void gotoScene(const std::string& path);
  void gotoHistoryBack();
  void clearHistory() { _history.clear(); }
  void destroy() override;

 private:
  enum class State { Standby, Transition, BackTransition };

  void finish(std::uint64_t generation);
  void abandon();
  void stopKeys(const std::shared_ptr<SceneObject>& scene);
  void startKeys(const std::shared_ptr<SceneObject>& scene);

  std::string _path;
  std::string _destinationPath;
  std::string _departurePath;
  bool _isTransition = false;
  bool _fromHistoryBack = false;
  std::string _hash;
  std::vector<std::string> _history;
  std::string _nextPath;
  std::vector<std::string> _levels;
  State _state = State::Standby;
  command::CommandPtr _transition;
  std::uint64_t _generation = 0;
  // Where each scene's key listener went, so it is taken off the same stage.
  std::vector<std::pair<std::weak_ptr<SceneObject>, std::weak_ptr<runtime::events::EventDispatcher>>> _keyTargets;
};

using SceneManagerPtr = std::shared_ptr<SceneManager>;

}  // namespace vesk::framework::scenes
