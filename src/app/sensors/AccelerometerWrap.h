#pragma once

#include <functional>
#include <memory>

#include "app/impl/IDisposable.h"

namespace runtime::services {
class Accelerometer;
}

namespace vesk::sensors {

// A shake detector over the accelerometer: a jump of more than 0.5 g on any axis between two
// samples is a shake.
class AccelerometerWrap : public impl::IDisposable {
 public:
  using Sample = std::function<void(double x, double y, double z)>;
  using Unsubscribe = std::function<void()>;
  // Registers a sample receiver with the device's accelerometer and returns how to stop.
  // None: no accelerometer (a desktop reports nothing).
  using Source = std::function<Unsubscribe(Sample)>;

  // Without a source, the device's accelerometer from the app bindings.
  explicit AccelerometerWrap(const Source& source = {});
  // The samples of that accelerometer, until dispose().
  static Source sourceOf(const std::shared_ptr<runtime::services::Accelerometer>& accelerometer);
  ~AccelerometerWrap() override;

  std::function<void()> onShake;

  // One sample, in units of g.
  void sample(double x, double y, double z);
  void dispose() override;

 private:
  double _x = 0, _y = 0, _z = 0;
  Unsubscribe _unsubscribe;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vesk::sensors
