#include "runtime/host/HeadlessHost.h"

#include <algorithm>
#include <cstdio>

#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/Guard.h"
#include "runtime/core/Log.h"
#include "runtime/host/StartError.h"

namespace runtime::host {

HeadlessHost::HeadlessHost(LaunchOptions options) : options_(std::move(options)) {
  if (options_.outDir.empty()) options_.outDir = "vesk-frames";
  previousLoop_ = core::MainLoop::hasCurrent() ? &core::MainLoop::current() : nullptr;
  core::MainLoop::setCurrent(&loop_);
  // Network answers land on the frame after their request, however long they take.
  loop_.setWaitsForOutsideWork(true);
}

HeadlessHost::~HeadlessHost() { core::MainLoop::setCurrent(previousLoop_); }

void HeadlessHost::write(const Application& app, const std::string& name) {
  const bitmap::BitmapData* frame = app.frame();
  if (!frame) {
    core::Log::warn("headless: no frame to write for " + name);
    return;
  }
  std::filesystem::path path = std::filesystem::path(options_.outDir) / (name + ".png");
  const bool ok = core::guard("writing a frame", [&] {
    bitmap::PngCodec::writeFile(*frame, path);
    written_.push_back(path);
  });
  if (!ok) {
    core::Log::error("headless: cannot write " + path.string());
    writeFailed_ = true;
  }
}

int HeadlessHost::run(Application& app) {
  std::error_code ec;
  std::filesystem::create_directories(options_.outDir, ec);
  if (ec) {
    core::Log::error("headless: cannot create " + options_.outDir);
    return 1;
  }
  int frames = options_.frames;
  if (frames < 0) frames = script_ ? script_->length() + 1 : 60;

  // A start the app stops with an alert for the user: headless, the alert's texts are logged.
  try {
    app.start(*this);
  } catch (const StartError& e) {
    core::Log::error("start stopped: " + e.title() + " / " + e.message() + " (" + e.what() + ")");
    return 1;
  } catch (const std::exception& e) {
    core::Log::error(std::string("uncaught error in start: ") + e.what());
    return 1;
  } catch (...) {
    core::Log::error("uncaught error in start");
    return 1;
  }

  std::size_t next = 0;
  const std::vector<InputScript::Action> none;
  const auto& actions = script_ ? script_->actions() : none;
  char name[32];
  // A script fault found while running stops the run after its frame and fails it.
  bool scriptFailed = false;
  auto scriptFault = [&](int line, const std::string& message) {
    core::Log::error(ScriptError(line, message).what());
    scriptFailed = true;
  };
  std::vector<int> pickLines;
  for (int f = 0; f < frames && !quit_ && !scriptFailed; ++f) {
    std::vector<std::string> shots;
    // Input of this frame first, then the clock, then the tick: as a real frame would see it.
    while (next < actions.size() && actions[next].frame <= f) {
      const auto& a = actions[next++];
      switch (a.kind) {
        case InputScript::Action::Kind::Pointer:
          core::guard("pointer input", [&] { app.pointer(a.pointer); });
          break;
        case InputScript::Action::Kind::Key:
          core::guard("key input", [&] { app.key(a.key); });
          break;
        case InputScript::Action::Kind::Text:
          if (!keyboard_) core::Log::warn("headless: text typed while no input field has the keyboard");
          core::guard("text input", [&] { app.text(a.text); });
          break;
        case InputScript::Action::Kind::Shot:
          shots.push_back(a.text);
          break;
        case InputScript::Action::Kind::Page: {
          bool shown = false;
          core::guard("page message", [&] { shown = app.pageMessage(a.text); });
          if (!shown) scriptFault(a.line, "page: no local page is shown");
          break;
        }
        case InputScript::Action::Kind::Pick: {
          bool taken = false;
          core::guard("pick", [&] { taken = app.pick(a.pick); });
          if (taken)
            pickLines.push_back(a.line);
          else
            scriptFault(a.line, "pick: this run has no scripted camera roll");
          break;
        }
      }
    }
    loop_.advance(kFrameMs);
    core::guard("tick", [&] { app.tick(); });
    ++framesTicked_;
    for (const auto& s : shots) write(app, s);
    bool last = f + 1 == frames || quit_ || scriptFailed;
    if (last || (options_.every > 0 && framesTicked_ % options_.every == 0)) {
      std::snprintf(name, sizeof name, "frame-%05d", framesTicked_);
      write(app, name);
    }
  }
  // Picks are taken in order, so the ones left are the last ones given.
  const int left = std::min<int>(app.picksWaiting(), static_cast<int>(pickLines.size()));
  for (int i = static_cast<int>(pickLines.size()) - left; i < static_cast<int>(pickLines.size()); ++i)
    scriptFault(pickLines[i], "pick: no camera-roll browse took this answer");
  core::guard("stop", [&] { app.stop(); });
  if (scriptFailed) return kScriptFailed;
  // A run whose frames are not all written did not do what it was asked.
  return writeFailed_ ? 1 : 0;
}

}  // namespace runtime::host
