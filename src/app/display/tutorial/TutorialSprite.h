#pragma once

#include <functional>
#include <string>

#include "app/core/display/DisposableSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::tutorial {

// The eyeglass swipe tutorial, shown on the classic list the first time the customer enters
// the eyeglass title screen and remembered by the flag file "glasses_tutorial". For now its
// pages are one white page that any tap closes.
class TutorialSprite : public core::display::DisposableSprite {
 public:
  static constexpr const char* FILE_NAME = "glasses_tutorial";

  explicit TutorialSprite(std::function<void()> callback);
  ~TutorialSprite() override;

  // The flag as read when made: the tutorial was closed once before.
  bool visiteld() const { return _visiteld; }

  void init() override;
  void dispose() override;
  // Records the flag, takes the tutorial off the stage and calls back, once. The callback
  // runs even when the flag cannot be written, so the road it holds goes on.
  void close();

 protected:
  TutorialSprite(std::function<void()> callback, std::string fileName);

 private:
  std::function<void()> _callback;
  std::string _fileName;
  bool _visiteld = false;
  bool _closed = false;
  runtime::events::Listener _tapListener;
};

}  // namespace vesk::display::tutorial
