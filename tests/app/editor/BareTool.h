#pragma once

#include <memory>
#include <string>

#include "app/Vesk.h"
#include "app/core/casts/VeskCast.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/scenes/custom/normal/ToolScene.h"

namespace vesk::testing {

// A tool screen under "custom" whose cast brings nothing of its own (no canvas, no tool bar),
// so the editor shell's own parts are all there is to see: every real tool screen has its own.
class BareToolScene : public scenes::custom::normal::ToolScene {
 public:
  BareToolScene() : ToolScene("bare", "pattern", [] { return std::make_shared<core::casts::VeskCast>(); }) {}
};

inline std::string addBareTool() {
  const std::string path = "custom/bare";
  if (!Vesk::manager()->getSceneByPath(path))
    Vesk::manager()->getSceneByPath("custom")->addScene(std::make_shared<BareToolScene>());
  return path;
}

}  // namespace vesk::testing
