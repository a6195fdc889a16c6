#pragma once

#include "runtime/services/Accelerometer.h"

namespace runtime::services {

// A desktop has no accelerometer: not supported, and no sample ever arrives.
class DesktopAccelerometer : public Accelerometer {
 public:
  bool isSupported() const override { return false; }
  void setHandler(Handler handler) override { handler_ = std::move(handler); }
  void setRequestedInterval(double) override {}

 private:
  Handler handler_;
};

}  // namespace runtime::services
