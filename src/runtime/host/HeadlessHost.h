#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/VirtualMainLoop.h"
#include "runtime/host/Application.h"
#include "runtime/host/HostContext.h"
#include "runtime/host/InputScript.h"

namespace runtime::host {

// Runs the app without a window on a virtual clock: frame k happens at k/60 s, timers fire
// exactly, and chosen frames are written as PNG files.
class HeadlessHost : public HostContext {
 public:
  static constexpr double kFrameMs = 1000.0 / 60.0;
  // The exit code of a run whose script failed while running (a page or pick nothing took).
  static constexpr int kScriptFailed = 2;

  explicit HeadlessHost(LaunchOptions options);
  ~HeadlessHost() override;

  void setScript(InputScript script) { script_ = std::move(script); }
  // Runs until the frame count (or the script) is done or the app quits. Returns the exit code.
  int run(Application& app);

  int framesTicked() const { return framesTicked_; }
  const std::vector<std::filesystem::path>& written() const { return written_; }

  const LaunchOptions& options() const override { return options_; }
  core::MainLoop& loop() override { return loop_; }
  bool headless() const override { return true; }
  int width() const override { return options_.width; }
  int height() const override { return options_.height; }
  void setSoftKeyboard(bool visible) override { keyboard_ = visible; }
  bool softKeyboardVisible() const override { return keyboard_; }
  void quit() override { quit_ = true; }

 private:
  void write(const Application& app, const std::string& name);

  LaunchOptions options_;
  core::VirtualMainLoop loop_;
  core::MainLoop* previousLoop_ = nullptr;
  std::optional<InputScript> script_;
  std::vector<std::filesystem::path> written_;
  int framesTicked_ = 0;
  bool keyboard_ = false;
  bool quit_ = false;
};

}  // namespace runtime::host
