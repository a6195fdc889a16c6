#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/models/AbstractModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/tween/Tween.h"

namespace vesk::display::custom {

// The editor's step indicator in the header: the edit part and the numbers of the three
// steps. Shows its artwork only in temple mode; shrinks it away while disabled.
class CustomNavigator : public core::display::DisposableSprite {
 public:
  CustomNavigator();
  ~CustomNavigator() override;

  void init() override;
  void dispose() override;

  // Enabled while the state is "standby" or "zoom" outside preview mode.
  static bool isEnabledFor(const std::string& state, bool previewMode);
  bool enabled() const { return _enabled; }
  const runtime::artwork::ArtworkClipPtr& asset() const { return _asset; }

 private:
  void updateEnabled();
  void updateStep();
  void followMode();

  runtime::artwork::ArtworkClipPtr _asset;
  bool _enabled = false;
  runtime::tween::TweenPtr _tween;
  framework::models::Handler _enabledHandler;
  framework::models::Handler _stepHandler;
  runtime::events::Listener _frameListener;
};

}  // namespace vesk::display::custom
