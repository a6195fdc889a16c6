/*
 * Feeds accelerometer samples into a comparison with the sample before and calls onShake on a
 * jump. The constructor subscribes to the given source or to the bound device; dispose() ends that
 * and may be called again.
 */
#include "app/sensors/AccelerometerWrap.h"

#include <cmath>

#include "app/core/AppBindings.h"
#include "runtime/services/Accelerometer.h"

namespace vesk::sensors {

AccelerometerWrap::Source AccelerometerWrap::sourceOf(
    const std::shared_ptr<runtime::services::Accelerometer>& accelerometer) {
  if (!accelerometer) return {};
  // Held weakly, so neither the source nor its unsubscriber keeps the device alive.
  std::weak_ptr<runtime::services::Accelerometer> weak = accelerometer;
  return [weak](Sample sample) -> Unsubscribe {
    auto device = weak.lock();
    if (!device) return [] {};
    device->setHandler([sample = std::move(sample)](const runtime::services::AccelerometerSample& s) {
      sample(s.x, s.y, s.z);
    });
    return [weak] {
      if (auto d = weak.lock()) d->setHandler({});
    };
  };
}

AccelerometerWrap::AccelerometerWrap(const Source& given) {
  const Source source = given ? given : sourceOf(core::AppBindings::accelerometer());
  if (!source) return;
  std::weak_ptr<bool> alive = _alive;
  _unsubscribe = source([this, alive](double x, double y, double z) {
    // A sample that arrives after dispose() stops here, before this is used.
    if (alive.expired()) return;
    sample(x, y, z);
  });
}

AccelerometerWrap::~AccelerometerWrap() { dispose(); }

void AccelerometerWrap::sample(double x, double y, double z) {
  // Strictly more than 0.5: z from 1.0 to 1.6 is a shake, to 1.5 is not.
  const bool shaken = std::fabs(x - _x) > 0.5 || std::fabs(y - _y) > 0.5 || std::fabs(z - _z) > 0.5;
  if (shaken && onShake) onShake();
  _x = x;
  _y = y;
  _z = z;
}

void AccelerometerWrap::dispose() {
  _alive.reset();
  if (_unsubscribe) {
    // Emptied before the call, so a repeated dispose() cannot stop twice.
    auto stop = std::move(_unsubscribe);
    _unsubscribe = nullptr;
    stop();
  }
}

}  // namespace vesk::sensors
