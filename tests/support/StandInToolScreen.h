#pragma once

#include <memory>

#include "app/Vesk.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/scenes/PlaceholderScene.h"

namespace vesk::testing {

// An eyeglass tool screen that brings nothing of its own (no canvas, bar or tutorial), hung
// under the editor for tests of the editor's shell: every real tool screen draws over it.
struct StandInToolScreen {
  static constexpr const char* PATH = "custom/stand_in";

  static void add() {
    auto custom = Vesk::manager()->getSceneByPath("custom");
    if (!custom || custom->getSceneByName("stand_in")) return;
    scenes::PlaceholderScene::Setup setup;
    setup.name = "stand_in";
    setup.className = "StandInToolScene";
    setup.overlap = false;
    custom->addScene(std::make_shared<scenes::PlaceholderScene>(setup));
  }
};

}  // namespace vesk::testing
