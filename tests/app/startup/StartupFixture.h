#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Vesk.h"
#include "app/display/ArtworkTextures.h"
#include "app/display/VeskAlert.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/models/GlobalModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/core/Log.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/TestServices.h"
#include "runtime/tween/TweenEngine.h"
#include "support/TempDir.h"

namespace vesk::testing {

// The globals over test services, the app's artwork and a composed 540 x 960 frame (content
// scale 0.5) whose classic stage is Vesk's stage and whose 2D layer is the 2D engine.
class StartupFixture : public ::testing::Test {
 protected:
  explicit StartupFixture(int width = 540, int height = 960, bool ios = false)
      : services_(loop_, dir_.path() / "storage", ios), compositor_(width, height) {
    runtime::core::MainLoop::setCurrent(&loop_);
    services_.device->width = width;
    services_.device->height = height;
    hostServices_ = services_.services();
    runtime::services::HostServices::setCurrent(&hostServices_);
    runtime::tween::TweenEngine::instance().stopAll();
    runtime::artwork::ArtworkLibrary::instance().setFolder(std::filesystem::path(VESK_SOURCE_DIR) / "assets/artwork");
    display::VeskAlert::resetInstance();
    Vesk::reset();
    Vesk::setStage(compositor_.stagePtr());
    framework::utils::EnterFrameUtil::init(compositor_.stagePtr());
    Vesk::model();
    Vesk::setEngine2d(compositor_.stage2dPtr());
    previousSink_ = runtime::core::Log::setSink([this](auto, std::string_view line) { log_.emplace_back(line); });
  }

  ~StartupFixture() override {
    runtime::core::Log::setSink(previousSink_);
    runtime::tween::TweenEngine::instance().stopAll();
    display::VeskAlert::resetInstance();
    Vesk::reset();
    runtime::services::HostServices::setCurrent(nullptr);
    runtime::core::MainLoop::setCurrent(nullptr);
  }

  // Frames (frame broadcasts, the frame registry and tweens) for the given seconds.
  void run(double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds * 60 - 1e-9));
    for (int i = 0; i < frames; ++i) {
      compositor_.advance();
      loop_.advance(1000.0 / 60);
    }
  }

  // Goes to a path and lets the transition finish (at most 5 s).
  void goTo(const std::string& path) {
    auto manager = Vesk::manager();
    manager->gotoScene(path);
    for (int i = 0; i < 300 && manager->isTransition(); ++i) run(1.0 / 60);
  }

  // A tap in device pixels (down this frame, up the next).
  void tap(double x, double y) {
    compositor_.pointer({0, runtime::host::PointerInput::Phase::Began, x, y, true});
    compositor_.advance();
    compositor_.pointer({0, runtime::host::PointerInput::Phase::Ended, x, y, true});
    compositor_.advance();
  }

  bool logged(const std::string& text) const {
    for (const auto& line : log_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  int* count(framework::models::Model& model, const std::string& type) {
    counters_.push_back(std::make_shared<int>(0));
    auto c = counters_.back();
    handlers_.push_back(framework::models::makeHandler([c] { ++*c; }));
    model.add(type, handlers_.back());
    return c.get();
  }

  TempDir dir_;
  runtime::core::VirtualMainLoop loop_;
  runtime::services::TestServices services_;
  runtime::services::HostServices hostServices_;
  runtime::compositor::Compositor compositor_;
  std::vector<std::string> log_;
  runtime::core::Log::Sink previousSink_;
  std::vector<std::shared_ptr<int>> counters_;
  std::vector<framework::models::Handler> handlers_;
};

}  // namespace vesk::testing
