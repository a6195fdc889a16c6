#pragma once

#include <memory>
#include <string>

#include "app/Vesk.h"
#include "app/casts/title/TitleCast.h"
#include "app/display/menu/GlassSelectEffectCast.h"
#include "app/editor/EditorFixture.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/scenes/title/TitleScene.h"
#include "runtime/display/Stage.h"
#include "runtime/services/StorageFile.h"

namespace vesk::testing {

// The editor fixture with the swipe tutorials closed before, so the title screens open
// straight from "mode"; touches in device pixels (content scale 0.5).
class TitleFixture : public EditorFixture {
 protected:
  TitleFixture() {
    for (const char* flag : {"glasses_tutorial", "sunglasses_tutorial"})
      runtime::services::StorageFile(services_.storage->applicationStorage() / flag).write({{"visited", true}});
    // The title screen's tutorial was seen too, so its screen takes touches at once.
    runtime::services::StorageFile(services_.storage->applicationStorage() / "tutorial_title").write({{"completed", true}});
    compositor_.stage2d().addChild(Vesk::manager()->content());
    // As start-up leaves them: every frame model downloaded.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(VESK_SOURCE_DIR) / "assets/models"))
      if (e.path().extension() == ".glb")
        models::custom::view3d::View3dModel::setModelUrl(e.path().stem().string(), e.path().string());
  }

  void goTo(const std::string& path) {
    for (int i = 0; i < 600 && Vesk::manager()->isTransition(); ++i) frames(1);
    Vesk::manager()->gotoScene(path);
    for (int i = 0; i < 600 && Vesk::manager()->isTransition(); ++i) frames(1);
    run(1.5);
  }

  template <typename Cast>
  std::shared_ptr<Cast> cast(const std::string& path) {
    auto scene = std::dynamic_pointer_cast<scenes::title::TitleScene>(Vesk::manager()->getSceneByPath(path));
    return scene ? std::dynamic_pointer_cast<Cast>(scene->cast()) : nullptr;
  }

  // Finger 0 from one point to another in `steps` moves, then up.
  void drag(double x0, double y0, double x1, double y1, int steps) {
    using Phase = runtime::host::PointerInput::Phase;
    compositor_.pointer({0, Phase::Began, x0, y0, true});
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      compositor_.pointer({0, Phase::Moved, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, true});
      frames(1);
    }
    compositor_.pointer({0, Phase::Ended, x1, y1, true});
    frames(1);
  }

  // Flashes now inside a display subtree.
  static int flashes(const runtime::display::DisplayObjectContainer& root) {
    int n = 0;
    for (int i = 0; i < root.numChildren(); ++i) {
      const auto& c = root.getChildAt(i);
      if (std::dynamic_pointer_cast<display::menu::GlassSelectEffectCast>(c)) ++n;
      if (auto container = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(c)) n += flashes(*container);
    }
    return n;
  }

  int stockTests(const std::string& operation) const {
    int n = 0;
    for (const auto& line : log_) n += line.find(operation) != std::string::npos && line.find("[VeskSdk]>") != std::string::npos;
    return n;
  }
};

}  // namespace vesk::testing
