#pragma once

#include <memory>
#include <string>

#include "app/framework/scenes/SceneObject.h"

namespace vesk::scenes::custom::sunglass {

// The built scenes under "sunglass_custom"; null for the others (they stay stand-ins). Also
// tells the design model where the lens canvases are.
class LensToolScenes {
 public:
  LensToolScenes() = delete;

  static std::shared_ptr<framework::scenes::SceneObject> create(const std::string& parent, const std::string& name);
};

}  // namespace vesk::scenes::custom::sunglass
