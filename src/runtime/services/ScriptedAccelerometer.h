#pragma once

#include "runtime/services/Accelerometer.h"

namespace runtime::services {

// A test's accelerometer: supported, and it delivers the samples the test pushes.
class ScriptedAccelerometer : public Accelerometer {
 public:
  bool isSupported() const override { return true; }
  void setHandler(Handler handler) override { handler_ = std::move(handler); }
  void setRequestedInterval(double intervalMs) override { intervalMs_ = intervalMs; }

  double requestedInterval() const { return intervalMs_; }
  bool hasHandler() const { return static_cast<bool>(handler_); }
  void push(const AccelerometerSample& sample) {
    if (handler_) handler_(sample);
  }

 private:
  Handler handler_;
  double intervalMs_ = 0;
};

}  // namespace runtime::services
