#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "app/Vesk.h"
#include "app/display/Loading.h"
#include "app/display/SaveOrSending.h"
#include "app/display/SharePanel.h"
#include "app/display/VeskAlert.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "app/models/GlobalModel.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/core/Log.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/TestServices.h"
#include "runtime/tween/TweenEngine.h"

namespace vesk::testing {

// The shell's globals over test services and a composed frame of 540 x 960 device pixels
// (content scale 0.5), with the classic stage as Vesk's stage.
class ShellFixture : public ::testing::Test {
 protected:
  explicit ShellFixture(int width = 540, int height = 960, bool ios = false)
      : services_(loop_, dir_.path(), ios), compositor_(width, height) {
    services_.device->width = width;
    services_.device->height = height;
    hostServices_ = services_.services();
    runtime::services::HostServices::setCurrent(&hostServices_);
    runtime::tween::TweenEngine::instance().stopAll();
    resetOverlays();
    Vesk::reset();
    runtime::artwork::ArtworkLibrary::instance().setFolder(std::filesystem::path(VESK_SOURCE_DIR) / "assets/artwork");
    Vesk::setStage(compositor_.stagePtr());
    Vesk::setEngine2d(compositor_.stage2dPtr());
    runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Debug);
    previousSink_ = runtime::core::Log::setSink([this](auto, std::string_view line) { log_.emplace_back(line); });
  }

  ~ShellFixture() override {
    runtime::core::Log::setSink(previousSink_);
    runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Info);
    runtime::tween::TweenEngine::instance().stopAll();
    resetOverlays();
    Vesk::reset();
    runtime::services::HostServices::setCurrent(nullptr);
  }

  static void resetOverlays() {
    display::VeskAlert::resetInstance();
    display::Loading::resetInstance();
    display::SaveOrSending::resetInstance();
    display::SharePanel::resetInstance();
  }

  // Runs frames (tweens and frame broadcasts) for the given seconds, then composes once.
  void run(double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds * 60 - 1e-9));
    for (int i = 0; i < frames; ++i) compositor_.advance();
    compositor_.compose();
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

  // Counts the model events of one type from now on.
  int* count(const std::string& type) {
    counters_.push_back(std::make_shared<int>(0));
    auto c = counters_.back();
    handlers_.push_back(framework::models::makeHandler([c] { ++*c; }));
    Vesk::model().add(type, handlers_.back());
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
