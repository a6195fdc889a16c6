#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/models/AbstractModel.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/tween/Tween.h"

namespace vesk::display::custom {

// The zoom slider: its knob is dragged from x 0 to x 412 and sets the design's slider
// position (0 to 1) every frame while held. Shown only in the "zoom" state.
class CustomSlider : public core::display::DisposableSprite {
 public:
  static constexpr double RANGE = 412;

  CustomSlider();
  ~CustomSlider() override;

  void init() override;
  void dispose() override;

  bool isHeld() const { return _held; }
  const std::shared_ptr<runtime::display::DisplayObject>& dragger() const { return _dragger; }

 private:
  void press(double stageX);
  void drag(double stageX);
  void release();
  void updateVisible();
  void stopTween();

  runtime::artwork::ArtworkClipPtr _asset;
  std::shared_ptr<runtime::display::DisplayObject> _dragger;
  std::shared_ptr<runtime::display::DisplayObject> _knob;
  bool _held = false;
  double _grabOffset = 0;
  runtime::tween::TweenPtr _tween;
  std::weak_ptr<runtime::display::DisplayObject> _stage;
  framework::utils::FrameFunction _frameFunction;
  framework::models::Handler _stateHandler;
  runtime::events::Listener _pressListener;
  runtime::events::Listener _moveListener;
  runtime::events::Listener _releaseListener;
};

}  // namespace vesk::display::custom
