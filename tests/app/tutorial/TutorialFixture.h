/*
 * Sets up the app's globals, the enter-frame utility and the model before a test body runs. The
 * helpers let a tutorial test write a flag file before the script starts, then read back what the
 * script left: the flag's JSON, the showing state, the children of the stage and the composed
 * pixels.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Vesk.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/models/GlobalModel.h"
#include "app/net/VeskStorage.h"
#include "app/net/VeskStorageType.h"
#include "runtime/display/Stage.h"
#include "support/AppGlobalsFixture.h"
#include "support/ScriptRun.h"

namespace vesk::testing {

// The app's globals on a 540 x 960 stage (content scale 0.5) with the flag files in reach.
class TutorialFixture : public AppGlobalsFixture {
 protected:
  explicit TutorialFixture(int width = 540, int height = 960) : AppGlobalsFixture(width, height, false, "storage") {
    framework::utils::EnterFrameUtil::init(compositor_.stagePtr());
    Vesk::model();
  }

  std::filesystem::path flagPath(const std::string& name) const {
    return *net::VeskStorage::getDirectoryByStorageType(net::VeskStorageType::APPLICATIONE) / name;
  }
  void writeFlag(const std::string& name, const std::string& json) {
    // An ofstream creates a missing file but not a missing directory; without this the text would
    // be lost with no error.
    std::filesystem::create_directories(flagPath(name).parent_path());
    std::ofstream(flagPath(name)) << json;
  }
  nlohmann::json flag(const std::string& name) const { return readJson(flagPath(name)); }
  bool showing() const { return Vesk::model().isTutorialShowing; }
  int stageChildren() const { return Vesk::stage()->numChildren(); }
  // The composed frame after this frame's tick.
  const runtime::bitmap::BitmapData& frame() { return compositor_.compose(); }
  // Asks for a new compose on each call, so no pixel comes from a frame stored here.
  std::uint32_t pixel(int x, int y) { return frame().getPixel(x, y); }
};

}  // namespace vesk::testing
