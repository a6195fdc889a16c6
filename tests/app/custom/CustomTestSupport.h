#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/models/custom/view3d/EmbeddedModelAsset.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/MainLoop.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/tween/TweenEngine.h"

namespace vesk::testing {

// A virtual main loop as the run's loop, the shipped model files as the embedded assets, and
// no tween or registry left over from another test.
class CustomEnvironment {
 public:
  CustomEnvironment() {
    runtime::core::MainLoop::setCurrent(&loop);
    models::custom::view3d::EmbeddedModelAsset::setFolder(std::string(VESK_SOURCE_DIR) + "/assets/models");
    models::custom::view3d::View3dModel::clearRegistries();
    models::custom::view3d::View3dModel::screenProvider = nullptr;
    savedAlert = models::custom::view3d::View3dModel::alertHandler;
    models::custom::view3d::View3dModel::alertHandler = nullptr;
    models::custom::view3d::View3dModel::defaultRect = {0, 0, 1080, 1920};
    runtime::tween::TweenEngine::instance().stopAll();
  }
  ~CustomEnvironment() {
    runtime::tween::TweenEngine::instance().stopAll();
    models::custom::view3d::View3dModel::screenProvider = nullptr;
    models::custom::view3d::View3dModel::alertHandler = savedAlert;
    runtime::core::MainLoop::setCurrent(nullptr);
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) runtime::tween::TweenEngine::instance().tick();
  }
  runtime::core::VirtualMainLoop loop;
  std::function<void(const std::string&, const std::string&)> savedAlert;
};

// Opaque colour of a pixel (alpha dropped) and its alpha.
inline std::uint32_t rgb(const runtime::bitmap::BitmapData& b, int x, int y) { return b.getPixel32(x, y) & 0xFFFFFF; }
inline std::uint32_t alpha(const runtime::bitmap::BitmapData& b, int x, int y) { return b.getPixel32(x, y) >> 24; }

}  // namespace vesk::testing
