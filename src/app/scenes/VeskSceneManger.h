#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/scenes/SceneManager.h"
#include "app/scenes/PlaceholderScene.h"

namespace vesk::scenes {

// The app's scene manager: its constructor builds the whole scene tree, the ten top-level
// scenes and their children, in registration order. Screens whose classes are not built yet
// stand as placeholders under their real names and paths.
class VeskSceneManger : public framework::scenes::SceneManager {
 public:
  struct Row {
    // Path of the parent ("" for the top level) and the scene's setup (name, content type, title, page).
    std::string parent;
    PlaceholderScene::Setup setup;
  };

  VeskSceneManger();

  // The tree as registered, parents before their children.
  static std::vector<Row> registry(bool ios);
  // Every path of the tree, in registration order.
  std::vector<std::string> paths() const;
};

}  // namespace vesk::scenes
