#pragma once

#include <memory>
#include <string>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/models/AbstractModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/tween/Tween.h"

namespace vesk::display::custom {

// An editor button made of one artwork symbol whose "_icon" child grows and shrinks with its
// enabling. While on the stage it follows the design's state and preview mode; a click taps it.
class CustomIconButton : public core::display::DisposableSprite {
 public:
  explicit CustomIconButton(std::string assetName);
  ~CustomIconButton() override;

  void init() override;
  void dispose() override;

  bool enabled() const { return _enabled; }
  const std::shared_ptr<runtime::display::DisplayObject>& icon() const { return _icon; }
  virtual void tap() = 0;

 protected:
  // Runs once the symbol is made, before the first enabling.
  virtual void prepareIcon() {}
  // Reads the design's state and sets `_enabled`, touch and the icon.
  virtual void updateEnabled() = 0;
  // Plays an icon animation in place of the one running.
  void playIcon(runtime::tween::TweenPtr tween);

  runtime::artwork::ArtworkClipPtr _asset;
  std::shared_ptr<runtime::display::DisplayObject> _icon;
  bool _enabled = false;

 private:
  std::string _assetName;
  runtime::tween::TweenPtr _iconTween;
  framework::models::Handler _enabledHandler;
  runtime::events::Listener _clickListener;
};

}  // namespace vesk::display::custom
