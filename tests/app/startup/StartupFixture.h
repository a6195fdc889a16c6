#pragma once

#include <cmath>
#include <string>

#include "app/Vesk.h"
#include "app/display/ArtworkTextures.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "runtime/services/StorageFile.h"
#include "support/AppGlobalsFixture.h"

namespace vesk::testing {

// The app's globals with the frame registry on the classic stage; storage under "storage".
class StartupFixture : public AppGlobalsFixture {
 protected:
  explicit StartupFixture(int width = 540, int height = 960, bool ios = false)
      : AppGlobalsFixture(width, height, ios, "storage") {
    framework::utils::EnterFrameUtil::init(compositor_.stagePtr());
    Vesk::model();
    // The swipe tutorials were closed before on this installation: the roads to the title
    // screens go straight on.
    for (const char* flag : {"glasses_tutorial", "sunglasses_tutorial"})
      runtime::services::StorageFile(services_.storage->applicationStorage() / flag).write({{"visited", true}});
    // The title screen's tutorial was seen too, so its screen takes touches at once.
    runtime::services::StorageFile(services_.storage->applicationStorage() / "tutorial_title").write({{"completed", true}});
  }

  // Frames (frame broadcasts, the frame registry and tweens) for the given seconds.
  void run(double seconds) { frames(static_cast<int>(std::ceil(seconds * 60 - 1e-9))); }

  // Goes to a path and lets the transition finish (at most 5 s).
  void goTo(const std::string& path) {
    auto manager = Vesk::manager();
    for (int i = 0; i < 300 && manager->isTransition(); ++i) run(1.0 / 60);
    manager->gotoScene(path);
    for (int i = 0; i < 300 && manager->isTransition(); ++i) run(1.0 / 60);
  }
};

}  // namespace vesk::testing
