#include "app/sensors/AccelerometerWrap.h"

#include <cmath>

namespace vesk::sensors {

AccelerometerWrap::AccelerometerWrap(const Source& source) {
  if (!source) return;
  std::weak_ptr<bool> alive = _alive;
  _unsubscribe = source([this, alive](double x, double y, double z) {
    if (alive.expired()) return;
    sample(x, y, z);
  });
}

AccelerometerWrap::~AccelerometerWrap() { dispose(); }

void AccelerometerWrap::sample(double x, double y, double z) {
  const bool shaken = std::fabs(x - _x) > 0.5 || std::fabs(y - _y) > 0.5 || std::fabs(z - _z) > 0.5;
  if (shaken && onShake) onShake();
  _x = x;
  _y = y;
  _z = z;
}

void AccelerometerWrap::dispose() {
  _alive.reset();
  if (_unsubscribe) {
    auto stop = std::move(_unsubscribe);
    _unsubscribe = nullptr;
    stop();
  }
}

}  // namespace vesk::sensors
