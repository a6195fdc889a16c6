#pragma once

#include <string>

#include "app/framework/scenes/SceneObject.h"

namespace vesk::core::scenes {

// The app's base scene: overlap on, and a header title set when the scene is created.
class VeskSceneObject : public framework::scenes::SceneObject {
 public:
  VeskSceneObject(std::string name, const std::string& contentType = "sprite", std::string title = "");

  void create() override;
  const std::string& title() const { return _title; }

 private:
  std::string _title;
};

}  // namespace vesk::core::scenes
