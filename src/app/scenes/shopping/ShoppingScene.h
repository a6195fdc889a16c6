#pragma once

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::scenes::shopping {

// The top-level scene "shopping": while any of its web-view screens shows, it owns the one
// web view they share, kept in the order model.
class ShoppingScene : public core::scenes::VeskSceneObject {
 public:
  explicit ShoppingScene(std::string name = "shopping");

  void create() override;
  void destroy() override;
};

}  // namespace vesk::scenes::shopping
