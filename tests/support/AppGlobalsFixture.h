#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Vesk.h"
#include "app/display/Loading.h"
#include "app/display/SaveOrSending.h"
#include "app/display/SharePanel.h"
#include "app/display/VeskAlert.h"
#include "app/display/custom/CustomZoomButton.h"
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

// The app's globals over test services and the app's artwork, with a composed frame whose
// classic stage is Vesk's stage and whose 2D layer is the 2D engine (540 x 960 device pixels
// give content scale 0.5). Log lines are kept for the test; overlays and globals are reset on
// both sides so that tests never see each other's singletons.
class AppGlobalsFixture : public ::testing::Test {
 protected:
  // `storage` is the storage root inside the test's temporary folder ("" for the folder itself).
  AppGlobalsFixture(int width, int height, bool ios, const std::filesystem::path& storage)
      : services_(loop_, storage.empty() ? dir_.path() : dir_.path() / storage, ios), compositor_(width, height) {
    runtime::core::MainLoop::setCurrent(&loop_);
    services_.device->width = width;
    services_.device->height = height;
    hostServices_ = services_.services();
    runtime::services::HostServices::setCurrent(&hostServices_);
    runtime::tween::TweenEngine::instance().stopAll();
    runtime::artwork::ArtworkLibrary::instance().setFolder(std::filesystem::path(VESK_SOURCE_DIR) / "assets/artwork");
    resetOverlays();
    Vesk::reset();
    Vesk::setStage(compositor_.stagePtr());
    Vesk::setEngine2d(compositor_.stage2dPtr());
    previousSink_ = runtime::core::Log::setSink([this](auto, std::string_view line) { log_.emplace_back(line); });
  }

  ~AppGlobalsFixture() override {
    runtime::core::Log::setSink(previousSink_);
    runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Info);
    runtime::tween::TweenEngine::instance().stopAll();
    resetOverlays();
    Vesk::reset();
    runtime::services::HostServices::setCurrent(nullptr);
    runtime::core::MainLoop::setCurrent(nullptr);
  }

  static void resetOverlays() {
    display::VeskAlert::resetInstance();
    display::Loading::resetInstance();
    display::SaveOrSending::resetInstance();
    display::SharePanel::resetInstance();
    display::custom::CustomZoomButton::resetTutorial();
  }

  // Frames in which the frame broadcasts, the frame registry, tweens and the main loop advance.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      compositor_.advance();
      loop_.advance(1000.0 / 60);
    }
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

  // Counts the events of one type on a model from now on.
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
