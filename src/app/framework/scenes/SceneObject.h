#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/command/Command.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/events/KeyboardEvent.h"

namespace vesk::framework::scenes {

// A node of the scene tree: a name, a display container (a sprite, or the UI kit's vertical
// scroll container), child scenes and the hooks that a transition runs as commands.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  explicit SceneObject(std::string name, const std::string& contentType = "sprite");
  virtual ~SceneObject() = default;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  virtual const std::string& name() const { return _name; }
  virtual void setName(std::string name) { _name = std::move(name); }
  const std::shared_ptr<runtime::display::DisplayObjectContainer>& content() const { return _content; }
  void setContent(std::shared_ptr<runtime::display::DisplayObjectContainer> content) { _content = std::move(content); }
  const std::string& contentType() const { return _contentType; }
  bool overlap() const { return _overlap; }
  void setOverlap(bool overlap) { _overlap = overlap; }

  // Extra commands run beside the hooks.
  virtual command::CommandPtr onSceneLoadCommand() const { return _onSceneLoadCommand; }
  virtual void setOnSceneLoadCommand(command::CommandPtr c) { _onSceneLoadCommand = std::move(c); }
  virtual command::CommandPtr onSceneUnloadCommand() const { return _onSceneUnloadCommand; }
  virtual void setOnSceneUnloadCommand(command::CommandPtr c) { _onSceneUnloadCommand = std::move(c); }
  command::CommandPtr onSceneInitCommand() const { return _onSceneInitCommand; }
  void setOnSceneInitCommand(command::CommandPtr c) { _onSceneInitCommand = std::move(c); }
  command::CommandPtr onSceneGotoCommand() const { return _onSceneGotoCommand; }
  void setOnSceneGotoCommand(command::CommandPtr c) { _onSceneGotoCommand = std::move(c); }

  // Hooks the scenes override.
  virtual void create() {}
  virtual void destroy() {}
  virtual command::CommandPtr atSceneLoadCommand() { return nullptr; }
  virtual command::CommandPtr atSceneUnloadCommand() { return nullptr; }
  virtual command::CommandPtr atSceneInitCommand() { return nullptr; }
  virtual command::CommandPtr atSceneGotoCommand() { return nullptr; }
  // Key-down events of the 2D stage while this scene is the destination of the last transition.
  virtual void keyDownHandler(runtime::events::KeyboardEvent&) {}

  // Children.
  std::shared_ptr<SceneObject> addScene(std::shared_ptr<SceneObject> child);
  bool hasScene(const std::shared_ptr<SceneObject>& child) const;
  std::shared_ptr<SceneObject> removeScene(const std::shared_ptr<SceneObject>& child);
  void removeAllScene() { _children.clear(); }
  std::vector<std::shared_ptr<SceneObject>> getScenes() const { return _children; }
  // With several of that name, the one added last; null when none.
  std::shared_ptr<SceneObject> getSceneByName(const std::string& name) const;
  std::shared_ptr<SceneObject> getSceneByPath(const std::string& path) const;

  // The listener the manager puts on the stage for keyDownHandler.
  const runtime::events::Listener& keyListener();

 protected:
  bool _overlap = false;

 private:
  std::string _name;
  std::string _contentType;
  std::shared_ptr<runtime::display::DisplayObjectContainer> _content;
  command::CommandPtr _onSceneLoadCommand;
  command::CommandPtr _onSceneUnloadCommand;
  command::CommandPtr _onSceneInitCommand;
  command::CommandPtr _onSceneGotoCommand;
  std::vector<std::shared_ptr<SceneObject>> _children;
  runtime::events::Listener _keyListener;
};

using SceneObjectPtr = std::shared_ptr<SceneObject>;

}  // namespace vesk::framework::scenes
