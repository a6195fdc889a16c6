#pragma once

#include <functional>

namespace runtime::services {

// Acceleration samples in g along the device axes, with the loop time in milliseconds.
struct AccelerometerSample {
  double x = 0, y = 0, z = 0;
  double timeMs = 0;
};

class Accelerometer {
 public:
  using Handler = std::function<void(const AccelerometerSample&)>;
  virtual ~Accelerometer() = default;
  virtual bool isSupported() const = 0;
  // Samples go to the handler on the main loop; an empty handler stops them.
  virtual void setHandler(Handler handler) = 0;
  virtual void setRequestedInterval(double intervalMs) = 0;
};

}  // namespace runtime::services
