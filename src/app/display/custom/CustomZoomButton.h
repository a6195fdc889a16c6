#pragma once

#include <functional>
#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/models/AbstractModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/tween/Tween.h"

namespace vesk::display::custom {

// Switches the editor between "standby" and "zoom". Its icon shows zoom-in at rest and
// zoom-out while zoomed; disabled (no touch, icon shrunk) in the 3D preview, while shuffling
// and in preview mode.
class CustomZoomButton : public core::display::DisposableSprite {
 public:
  CustomZoomButton();
  ~CustomZoomButton() override;

  void init() override;
  void dispose() override;

  static bool isEnabledFor(const std::string& state, bool previewMode);
  bool enabled() const { return _enabled; }
  const std::shared_ptr<runtime::display::DisplayObject>& icon() const { return _icon; }
  // 1: zoom-in icon, 2: zoom-out icon.
  int iconFrame() const { return _iconFrame; }
  void tap();

  // Offers the zoom tutorial each time zoom is switched on (the tutorial shows itself until
  // its flag is set); made once for the run by the first zoom button.
  static std::function<std::function<void()>()> tutorialFactory;
  static void resetTutorial();

 private:
  void updateEnabled();
  void setIconFrame(int frame);
  void playIcon(runtime::tween::TweenPtr tween);

  runtime::artwork::ArtworkClipPtr _asset;
  std::shared_ptr<runtime::display::DisplayObject> _icon;
  bool _enabled = false;
  int _iconFrame = 1;
  runtime::tween::TweenPtr _iconTween;
  framework::models::Handler _enabledHandler;
  runtime::events::Listener _clickListener;
};

}  // namespace vesk::display::custom
