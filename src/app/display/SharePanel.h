#pragma once

#include <memory>

#include "runtime/artwork/ArtworkClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/tween/Tween.h"

namespace vesk::framework::command {
class Goto;
}

namespace vesk::display {

// The modal chooser of the share buttons: Facebook, Twitter or cancel. After it has closed it
// goes to "share/facebook" or "share/twitter"; what is shared is set on the social model by
// the caller before show().
class SharePanel : public runtime::display::Sprite {
 public:
  static std::shared_ptr<SharePanel> getInstance();
  static void resetInstance();

  // Nothing while the panel is on the stage.
  static void show();
  static void hide();

  SharePanel();

  const std::shared_ptr<runtime::display::Sprite>& dim() const { return _dim; }
  const runtime::artwork::ArtworkClipPtr& artwork() const { return _artwork; }
  // The scene change run when the panel has closed, or null.
  const std::shared_ptr<framework::command::Goto>& pendingGoto() const { return _goto; }

 private:
  void build();
  void addedToStage();
  void stopAnimation();
  void choose(const char* which, const char* path);
  void cancel();
  void dimPressed();
  void hideLater();

  std::shared_ptr<runtime::display::Sprite> _dim;
  runtime::artwork::ArtworkClipPtr _artwork;
  std::shared_ptr<framework::command::Goto> _goto;
  runtime::events::Listener _addedToStage;
  runtime::events::Listener _facebookPressed;
  runtime::events::Listener _twitterPressed;
  runtime::events::Listener _cancelPressed;
  runtime::events::Listener _dimPressed;
  runtime::tween::TweenPtr _animation;
  runtime::tween::TweenPtr _artworkAnimation;
  runtime::tween::TweenPtr _iconAnimation;
  runtime::tween::TweenPtr _delayedHide;
  bool _built = false;
};

}  // namespace vesk::display
