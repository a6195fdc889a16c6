/*
 * Turns a path into a plan of commands and runs it. gotoScene resolves the names to scenes, counts
 * the levels the old and new paths share, then builds one list that unloads the levels left and
 * one that loads the new ones. When the combined _transition completes, finish records the path
 * and history and follows a queued next path; abandon returns to the idle state when that end will
 * not come. _isTransition blocks a second gotoScene meanwhile, and _generation ties a completion
 * to its own run.
 */
#include "app/framework/scenes/SceneManager.h"

#include <sstream>

#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneHookCommand.h"
#include "app/framework/utils/Error.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"

namespace vesk::framework::scenes {

using command::CommandEntries;
using command::CommandPtr;
using command::Func;
using command::list::ParallelList;
using command::list::SerialList;
using runtime::core::Log;

namespace {
// Keeps empty parts: "/a" gives an empty string and "a", and an empty text gives one empty string.
std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    auto at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

// Logs when the list reaches this command, not while the transition is being planned.
CommandPtr logLine(std::string line) {
  return std::make_shared<Func>([line = std::move(line)] { Log::debug(line); });
}

// A hook of the scene and its extra command, side by side.
CommandPtr hookPair(const std::shared_ptr<SceneObject>& scene, const std::string& what,
                    CommandPtr (SceneObject::*hook)(), CommandPtr extra) {
  std::weak_ptr<SceneObject> weak = scene;
  const std::string label = what + " " + scene->name();
  auto hookCommand = std::make_shared<SceneHookCommand>(label, [weak, hook]() -> CommandPtr {
    auto s = weak.lock();
    return s ? ((*s).*hook)() : nullptr;
  });
  // The hook above is called when its turn comes, but the extra command was already fetched during
  // planning and is captured here. A null one completes at once.
  auto extraCommand = std::make_shared<SceneHookCommand>(label + " (extra)", [extra]() { return extra; });
  return std::make_shared<ParallelList>(hookCommand, extraCommand);
}
}  // namespace

SceneManager::SceneManager() : SceneObject("index", "sprite") {}

// The root has to stay "index", the leading name that gotoScene strips.
void SceneManager::setName(std::string) {
  throw utils::Error("SceneManager　インスタンスでは name プロパティを使用しないでください。");
}

// gotoScene plans hooks for the levels below the root, not for the root itself, so a load or
// unload command set here would not be run.
void SceneManager::setOnSceneLoadCommand(command::CommandPtr) {
  throw utils::Error("SceneManager　インスタンスでは onSceneLoadCommand プロパティを使用しないでください。");
}

void SceneManager::setOnSceneUnloadCommand(command::CommandPtr) {
  throw utils::Error("SceneManager　インスタンスでは onSceneUnloadCommand プロパティを使用しないでください。");
}

// finish goes to this path once the current transition ends; setting it to empty cancels the
// queued move.
void SceneManager::setNextPath(const std::string& path) {
  if (!_isTransition) throw utils::Error("このプロパティの書き換えは遷移中にしか行うことができません。");
  _nextPath = path;
}

// Also drops the entries of scenes that no longer exist; for those there is no listener left to
// name, so just the entry goes.
void SceneManager::stopKeys(const std::shared_ptr<SceneObject>& scene) {
  for (auto it = _keyTargets.begin(); it != _keyTargets.end();) {
    auto s = it->first.lock();
    if (!s || s == scene) {
      if (auto target = it->second.lock(); target && s) target->removeEventListener(runtime::events::KeyboardEvent::KEY_DOWN, s->keyListener());
      it = _keyTargets.erase(it);
    } else {
      ++it;
    }
  }
}

void SceneManager::startKeys(const std::shared_ptr<SceneObject>& scene) {
  // The 2D stage the manager's content is on; none in a tree without a stage.
  auto* stage = content() ? content()->stage() : nullptr;
  // Without a stage no entry is recorded either, so stopKeys has nothing to undo.
  if (!stage) return;
  std::shared_ptr<runtime::events::EventDispatcher> target = stage->shared_from_this();
  target->addEventListener(runtime::events::KeyboardEvent::KEY_DOWN, scene->keyListener());
  _keyTargets.emplace_back(scene, target);
}

void SceneManager::gotoScene(const std::string& requested) {
  // 1
  if (requested.empty() || _isTransition) return;
  // 2
  if (_state == State::Standby) {
    // gotoHistoryBack sets BackTransition before it calls here, so a state other than Standby is
    // kept and finish can tell the two kinds apart.
    _state = State::Transition;
    _fromHistoryBack = false;
  }
  _isTransition = true;
  _hash.clear();
  // 3
  std::string path = requested;
  if (path.find('#') != std::string::npos) {
    // "a/b#top" leaves the path "a/b" and the hash "top". The hash was cleared above, so a path
    // without one does not keep the last value.
    auto pieces = split(path, '#');
    _hash = pieces.back();
    pieces.pop_back();
    path.clear();
    for (const auto& p : pieces) path += p;
  }
  // 4
  _destinationPath = path;
  _departurePath = _path;
  Log::debug("遷移元 " + _path);
  Log::debug("遷移先 " + _destinationPath);
  // 5
  std::vector<std::string> names = split(path, '/');
  // "a/b", "/a/b" and "/index/a/b" all end as the names a, b. An empty path or "index" leaves no
  // names, which means the root.
  if (!names.empty() && names.front().empty()) names.erase(names.begin());
  if (!names.empty() && names.front() == "index") names.erase(names.begin());
  // 6
  std::vector<std::shared_ptr<SceneObject>> newScenes;
  {
    std::shared_ptr<SceneObject> at = shared_from_this();
    for (const auto& n : names) {
      auto child = at->getSceneByName(n);
      if (!child) {
        const std::string parentName = at->name();
        // No command has run yet, so _path and _levels still describe the scenes that are loaded;
        // just the transition state has to be undone before the throw.
        abandon();
        throw utils::Error("シーン \"" + parentName + "\" に、子シーン \"" + n + "\" が見つかりませんでした。");
      }
      newScenes.push_back(child);
      at = child;
    }
  }
  // Loaded levels, resolved from the top.
  std::vector<std::shared_ptr<SceneObject>> loaded;
  {
    // A level whose scene was taken out of the tree resolves to null, and so does every level
    // below it; the unload loop skips those.
    std::shared_ptr<SceneObject> at = shared_from_this();
    for (const auto& n : _levels) {
      auto child = at ? at->getSceneByName(n) : nullptr;
      loaded.push_back(child);
      at = child;
    }
  }
  // From a/b/c to a/b/d this becomes 2: c is unloaded, d is loaded, and a and b stay. From a/b/c
  // to a/b it is also 2, so nothing is loaded, but b still gets its init hook.
  std::size_t common = 0;
  while (common < _levels.size() && common < names.size() && _levels[common] == names[common]) ++common;

  // 7
  bool overlap = false;
  auto unloadList = std::make_shared<SerialList>();
  // Weak, because _transition holds the commands that capture it, and a strong pointer would make
  // the manager own itself.
  std::weak_ptr<SceneManager> weakSelf = std::static_pointer_cast<SceneManager>(shared_from_this());
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    auto scene = loaded[i];
    if (!scene) continue;
    std::weak_ptr<SceneObject> weakScene = scene;
    // The deepest loaded level is the scene being departed from. It gets the goto hook even when
    // it stays loaded, and its overlap flag decides how the two lists are combined.
    if (i + 1 == loaded.size()) {
      overlap = scene->overlap();
      Log::debug(std::string("overlap:") + (overlap ? "true" : "false"));
      unloadList->addCommand({std::make_shared<SerialList>(
          logLine("[SceneManager atSceneGoto] " + scene->name()), std::make_shared<Func>([weakSelf, weakScene] {
            auto self = weakSelf.lock();
            auto s = weakScene.lock();
            if (self && s) self->stopKeys(s);
          }),
          hookPair(scene, "atSceneGoto", &SceneObject::atSceneGotoCommand, scene->onSceneGotoCommand()))});
    }
    if (i >= common) {
      CommandEntries group{logLine("[SceneManager atSceneUnload] " + scene->name()),
                           hookPair(scene, "atSceneUnload", &SceneObject::atSceneUnloadCommand,
                                    scene->onSceneUnloadCommand())};
      if (scene->content()) group.emplace_back(std::make_shared<command::RemoveChild>(scene->content(), false));
      // Wrapped as a hook so that an exception from destroy is logged and the remaining levels
      // still unload. Returning null completes the step at once.
      group.emplace_back(std::make_shared<SceneHookCommand>("destroy " + scene->name(), [weakScene]() -> CommandPtr {
        if (auto s = weakScene.lock()) s->destroy();
        return nullptr;
      }));
      unloadList->addCommand({std::make_shared<SerialList>(group)});
    }
  }
  // The groups were added top first, so the order is turned: leaving a/b unloads b before a.
  unloadList->reverse();

  // 8
  auto loadList = std::make_shared<SerialList>();
  for (std::size_t i = common; i < newScenes.size(); ++i) {
    auto scene = newScenes[i];
    auto parent = i == 0 ? shared_from_this() : newScenes[i - 1];
    std::weak_ptr<SceneObject> weakScene = scene;
    CommandEntries group{logLine("[SceneManager atSceneLoad] " + scene->name())};
    // Placed before create and the load hooks in the group, so the content is put into its
    // parent's before they are started.
    if (parent->content() && scene->content()) {
      group.emplace_back(std::make_shared<command::AddChild>(parent->content(), scene->content()));
    }
    group.emplace_back(std::make_shared<ParallelList>(
        std::make_shared<SceneHookCommand>("create " + scene->name(),
                                           [weakScene]() -> CommandPtr {
                                             if (auto s = weakScene.lock()) s->create();
                                             return nullptr;
                                           }),
        hookPair(scene, "atSceneLoad", &SceneObject::atSceneLoadCommand, scene->onSceneLoadCommand())));
    loadList->addCommand({std::make_shared<SerialList>(group)});
  }
  // Set before anything runs: during the hooks levels() already names the new scenes, while path()
  // gives the old path until finish. The shared count and the loaded scenes were taken from the
  // old value above.
  _levels = names;

  // 9
  if (!newScenes.empty()) {
    auto destination = newScenes.back();
    std::weak_ptr<SceneObject> weakScene = destination;
    // Runs for the destination even if it was loaded already. Keys start after the init hooks have
    // completed, so key events do not reach a scene still initialising.
    loadList->addCommand({std::make_shared<SerialList>(
        logLine("[SceneManager atSceneInit] " + destination->name()),
        hookPair(destination, "atSceneInit", &SceneObject::atSceneInitCommand, destination->onSceneInitCommand()),
        std::make_shared<Func>([weakSelf, weakScene] {
          auto self = weakSelf.lock();
          auto s = weakScene.lock();
          if (self && s) self->startKeys(s);
        }))});
  }

  // 10
  CommandPtr transition;
  // With overlap, unloading and loading run side by side; otherwise the first load waits for the
  // last unload. With no level loaded before, the flag stays false.
  if (overlap) {
    transition = std::make_shared<ParallelList>(unloadList, loadList);
  } else {
    transition = std::make_shared<SerialList>(unloadList, loadList);
  }
  // Taken before execute, which may complete and even start a follow-up transition before it
  // returns; the catch below then sees a different number and leaves the newer run alone.
  const auto generation = ++_generation;
  _transition = transition;
  transition->onComplete = [weakSelf, generation] {
    if (auto self = weakSelf.lock()) self->finish(generation);
  };
  try {
    transition->execute();
  } catch (...) {
    // Whatever broke the list, the manager must not stay in a transition.
    if (generation == _generation && _isTransition) {
      // _levels already names the new scenes, so the path has to follow it.
      _path = _destinationPath;
      abandon();
    }
    throw;
  }
}

// Leaves _path, _levels and _history alone, but drops a queued next path.
void SceneManager::abandon() {
  _destinationPath.clear();
  _departurePath.clear();
  _isTransition = false;
  _state = State::Standby;
  _nextPath.clear();
  _transition.reset();
}

void SceneManager::finish(std::uint64_t generation) {
  if (generation != _generation || !_isTransition) return;
  // 11
  const std::string previous = _path;
  _path = _destinationPath;
  _destinationPath.clear();
  _departurePath.clear();
  _isTransition = false;
  // Going back adds nothing: with history a, b and path c, b is popped, and this leaves a in the
  // history with b as the path. The first transition has no previous path to record.
  if (_state == State::Transition && !previous.empty()) _history.push_back(previous);
  _state = State::Standby;
  _transition.reset();
  if (!_nextPath.empty()) {
    // Cleared before the call, or the next finish would go there again. The state is already
    // Standby here, so the follow-up counts as an ordinary transition, even after going back.
    std::string next = _nextPath;
    _nextPath.clear();
    gotoScene(next);
  }
}

void SceneManager::gotoHistoryBack() {
  if (_isTransition) {
    Log::debug("遷移中にこのアクションは実行できません。");
    return;
  }
  if (_history.empty()) {
    Log::debug("ヒストリーが無いため、このアクションは実行できません。");
    return;
  }
  _fromHistoryBack = true;
  _state = State::BackTransition;
  std::ostringstream line;
  for (std::size_t i = 0; i < _history.size(); ++i) line << (i ? "," : "") << _history[i];
  Log::debug(line.str());
  std::string back = _history.back();
  _history.pop_back();
  // A missing name leaves _path as it was, while a list that throws as it runs moves it to the
  // destination.
  const std::string from = _path;
  try {
    gotoScene(back);
  } catch (...) {
    // A path no longer in the tree goes nowhere: the history keeps the entry.
    if (_path == from && !_isTransition) _history.push_back(back);
    throw;
  }
}

// With no levels recorded, a later gotoScene unloads nothing and loads its path from the top.
void SceneManager::destroy() {
  _history.clear();
  _levels.clear();
}

}  // namespace vesk::framework::scenes
