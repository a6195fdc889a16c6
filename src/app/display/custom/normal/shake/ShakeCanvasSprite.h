#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/models/AbstractModel.h"
#include "app/impl/IEffector.h"
#include "runtime/core/MainLoop.h"

namespace vesk::models::custom {
class ITextCanvas;
}
namespace vesk::core::custom::effect {
class EffectShape;
}
namespace vesk::sensors {
class AccelerometerWrap;
}

namespace vesk::display::custom::normal::shake {

// The strength screen's canvas: the committed print under the effect's result, masked to the
// print area. Strength changes are folded into one computation 250 ms after the first.
class ShakeCanvasSprite : public core::display::DisposableSprite {
 public:
  static constexpr double THROTTLE_MS = 250;

  static std::shared_ptr<ShakeCanvasSprite> getInstance();
  static void resetInstance();
  // The text canvas drawn as the source of a text layer (the text tool's canvas).
  static std::function<models::custom::ITextCanvas*()> textCanvas;
  // The strength a shake gives, uniform in [0, 1).
  static std::function<double()> random;

  ShakeCanvasSprite();
  ~ShakeCanvasSprite() override;

  // Follows the current effector and computes once.
  void start();
  // Drops the pending computation, the effector and a half-tone sweep under way.
  void stop();
  // Runs a pending computation now, with the strength of this moment.
  void flush();
  // The "tagmix" path's shake: a random strength, computed through the throttle. Ignored
  // while a modal overlay shows or when the canvas is off the stage.
  void shake();
  bool watching() const { return static_cast<bool>(_accelerometer); }
  bool pending() const { return _pending != 0; }
  int computations() const { return _computations; }
  const std::shared_ptr<core::custom::effect::EffectShape>& effectShape() const { return _shape; }
  const std::shared_ptr<runtime::display::DisplayObject>& printMask() const { return _mask; }

  void compute();

 private:
  void onAdded();
  void onRemoved();
  void throttle();
  void cancelPending();

  std::shared_ptr<impl::IEffector> _effector;
  std::unique_ptr<sensors::AccelerometerWrap> _accelerometer;
  runtime::core::MainLoop::TimerId _pending = 0;
  std::shared_ptr<core::custom::effect::EffectShape> _shape;
  std::shared_ptr<runtime::display::DisplayObject> _mask;
  framework::models::Handler _updateHandler;
  runtime::events::Listener _addedListener, _removedListener;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _shown = false;
  int _computations = 0;
};

}  // namespace vesk::display::custom::normal::shake
