#pragma once

#include <memory>
#include <string>

#include "runtime/artwork/ArtworkClip.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/tween/Tween.h"

namespace vesk::display {

// The modal "saving" or "sending" overlay: a dimmed screen with an animation whose frames the
// caller advances one step of work at a time.
class SaveOrSending : public runtime::display::Sprite {
 public:
  static constexpr const char* SAVE = "save";
  static constexpr const char* SEND = "send";

  static std::shared_ptr<SaveOrSending> getInstance();
  static void resetInstance();

  // "send" shows the sending artwork, any other kind the saving artwork, at its first step.
  static void show(const std::string& kind);
  // The next step; after the last comes the first again. Nothing before the first show().
  static void next();
  // Leaves the global touch switch as it is.
  static void hide();

  SaveOrSending();

  const runtime::artwork::ArtworkClipPtr& clip() const { return _clip; }

 private:
  void addedToStage();
  void stopAnimation();

  // A solid quad: the compositor blends it over a kept still screen in one pass while it fades.
  std::shared_ptr<runtime::display::Quad> _dim;
  runtime::artwork::ArtworkClipPtr _clip;
  runtime::events::Listener _addedToStage;
  runtime::tween::TweenPtr _animation;
  runtime::tween::TweenPtr _clipAnimation;
  bool _dimDrawn = false;
};

}  // namespace vesk::display
