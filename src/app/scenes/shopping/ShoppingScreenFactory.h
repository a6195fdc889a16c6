#pragma once

#include <memory>

#include "app/framework/scenes/SceneObject.h"
#include "app/scenes/PlaceholderScene.h"

namespace vesk::scenes::shopping {

// Builds the scene "shopping" and its web-view screens from their registry rows (page and
// title come from the row). Screens whose own classes are not built yet are simple web-view
// screens of their page and title.
class ShoppingScreenFactory {
 public:
  ShoppingScreenFactory() = delete;

  // Null for a row that is not "shopping" or one of its screens.
  static std::shared_ptr<framework::scenes::SceneObject> create(const std::string& parent,
                                                                const PlaceholderScene::Setup& setup);
};

}  // namespace vesk::scenes::shopping
