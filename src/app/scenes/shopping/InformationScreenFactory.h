#pragma once

#include <memory>
#include <string>

#include "app/framework/scenes/SceneObject.h"
#include "app/scenes/PlaceholderScene.h"

namespace vesk::scenes::shopping {

// Builds the shopping screens outside the order flow (purchase history, settings, the fixed
// documents and the collaboration set pages) from their registry rows; null for other rows.
class InformationScreenFactory {
 public:
  InformationScreenFactory() = delete;

  static std::shared_ptr<framework::scenes::SceneObject> create(const std::string& parent,
                                                                const PlaceholderScene::Setup& setup);
};

}  // namespace vesk::scenes::shopping
