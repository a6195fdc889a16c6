#pragma once

#include <string>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/host/HostContext.h"
#include "runtime/host/Input.h"

namespace runtime::host {

// The program a host runs: started once, ticked at 60 frames per second, fed input, and asked
// for the composed frame after each tick. The host guards every call, so a throw is logged.
class Application {
 public:
  virtual ~Application() = default;
  virtual void start(HostContext& host) = 0;
  // Advances one frame (1/60 s) and composes it.
  virtual void tick() = 0;
  // The last composed frame, at the host's size; null before the first tick.
  virtual const bitmap::BitmapData* frame() const = 0;
  // Whether the last tick changed the frame; a window shows a frame again only when it did.
  virtual bool frameChanged() const { return true; }
  virtual void pointer(const PointerInput& input) = 0;
  virtual void key(const KeyInput& input) = 0;
  // Text committed by the input method (or typed by a script).
  virtual void text(const std::string& utf8) = 0;
  virtual void stop() {}

  // Script lines of headless runs. The local page on show sends json as its page message, as a
  // real page's message arrives; false when no local page is shown.
  virtual bool pageMessage(const std::string& /*json*/) { return false; }
  // Whether a local page is on show to take one (a window's script waits a while for one).
  virtual bool localPageShown() const { return false; }
  // The next camera-roll browse (or the one open now) takes this answer; false when the run
  // has no scripted camera roll.
  virtual bool pick(const PickInput& /*pick*/) { return false; }
  // Picks given that no browse has taken yet.
  virtual int picksWaiting() const { return 0; }
};

}  // namespace runtime::host
