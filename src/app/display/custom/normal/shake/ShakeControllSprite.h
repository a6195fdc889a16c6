#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/models/AbstractModel.h"
#include "app/impl/IEffector.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::normal::shake {

// The strength dial: a half-circle gauge about its origin, left end 0, top 90, right end 180
// degrees. Dragging only moves the gauge; the strength is set on release.
class ShakeControllSprite : public core::display::DisposableSprite {
 public:
  static constexpr int INTERVAL = 45;
  ShakeControllSprite();
  ~ShakeControllSprite() override;

  // The dial angle of a point relative to the centre (x right, y down): 0 to 180, the lower
  // left reading 0 and the lower right and straight down 180.
  static int angleAt(double x, double y);

  void init() override;
  void dispose() override;

  // Pointer handling in the dial's own coordinates.
  void press();
  void moveTo(double x, double y);
  void release();

  // A per-frame handler that applies the pending value on every frame while it is marked.
  // The dial itself never registers it: its value is applied on release.
  const runtime::events::Listener& enterFrameHandler() const { return _enterFrameListener; }
  // Frames the per-frame handler has seen.
  int count() const { return _count; }

  double pendingValue() const { return _value; }
  bool isPressed() const { return _pressed; }
  const std::shared_ptr<runtime::artwork::ArtworkClip>& asset() const { return _asset; }

 private:
  void showValue();

  std::shared_ptr<runtime::artwork::ArtworkClip> _asset;
  std::shared_ptr<impl::IEffector> _effector;
  framework::models::Handler _updateHandler;
  runtime::events::Listener _downListener, _moveListener, _upListener, _enterFrameListener;
  std::weak_ptr<runtime::events::EventDispatcher> _listenedStage;
  double _value = 0;
  int _count = 0;
  bool _pressed = false;
  bool _applyOnRelease = false;
};

}  // namespace vesk::display::custom::normal::shake
