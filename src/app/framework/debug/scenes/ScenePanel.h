#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace vesk::framework::scenes {
class SceneManager;
class SceneObject;
}  // namespace vesk::framework::scenes

namespace vesk::framework::debug::scenes {

// A developer overlay listing every scene of the tree as a button, indented by depth; a tap
// goes to that scene and closes the panel.
class ScenePanel : public runtime::display::Sprite {
 public:
  static constexpr double ROW = 26;
  static constexpr double INDENT = 26;
  static constexpr double SHADE_ALPHA = 0.6;

  explicit ScenePanel(std::shared_ptr<framework::scenes::SceneManager> manager);

 private:
  void addedToStage();
  void removedFromStage();
  void addButtons(const std::shared_ptr<framework::scenes::SceneObject>& scene, const std::string& path, int depth,
                  int& index);

  std::weak_ptr<framework::scenes::SceneManager> _manager;
  runtime::events::Listener _addedListener, _removedListener, _triggeredListener;
};

}  // namespace vesk::framework::debug::scenes
