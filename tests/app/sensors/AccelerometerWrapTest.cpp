/*
 * Feeds samples to the accelerometer wrap and counts the shakes it reports, where a shake is a
 * change of more than 0.5 from the sample before. The samples come from a source passed to the
 * constructor, from a device bound to the app, or from the host services when none is bound.
 * Disposing of the wrap or destroying it must release the source.
 */
#include <gtest/gtest.h>

#include "app/core/AppBindings.h"
#include "app/sensors/AccelerometerWrap.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/ScriptedAccelerometer.h"

using vesk::sensors::AccelerometerWrap;

namespace {

TEST(AccelerometerWrapTest, ShakeIsAJumpOfMoreThanHalfAG) {
  // The wrap hands its own sample callback to the source, and keeping it in feed lets the test
  // play the device. The function returned is the one dispose() calls to stop.
  AccelerometerWrap::Sample feed;
  bool stopped = false;
  AccelerometerWrap wrap([&](AccelerometerWrap::Sample s) {
    feed = std::move(s);
    return [&] { stopped = true; };
  });
  int shakes = 0;
  wrap.onShake = [&] { ++shakes; };
  feed(0, 0, 1.0);  // compared with zero: a device at rest fires once
  EXPECT_EQ(shakes, 1);
  feed(0, 0, 0.5);  // exactly 0.5: no
  EXPECT_EQ(shakes, 1);
  feed(0.51, 0, 0.5);
  EXPECT_EQ(shakes, 2);
  wrap.dispose();
  EXPECT_TRUE(stopped);
  feed(5, 5, 5);
  EXPECT_EQ(shakes, 2);
}

TEST(AccelerometerWrapTest, NoAccelerometerReportsNothing) {
  AccelerometerWrap wrap;
  int shakes = 0;
  wrap.onShake = [&] { ++shakes; };
  wrap.dispose();
  EXPECT_EQ(shakes, 0);
}

// By default the wrap listens to the device's accelerometer and lets go of it on dispose.
TEST(AccelerometerWrapTest, TheDevicesAccelerometerByDefault) {
  auto device = std::make_shared<runtime::services::ScriptedAccelerometer>();
  vesk::core::AppBindings::setAccelerometer(device);
  {
    AccelerometerWrap wrap;
    int shakes = 0;
    wrap.onShake = [&] { ++shakes; };
    EXPECT_TRUE(device->hasHandler());
    // From zero to -1.0 counts, so the sign does not matter. The next sample moves by only 0.2 and
    // 0.1, which leaves one shake.
    device->push({0, -1.0, 0, 0});
    device->push({0.2, -0.9, 0, 16});
    EXPECT_EQ(shakes, 1);
    wrap.dispose();
    EXPECT_FALSE(device->hasHandler());
  }
  vesk::core::AppBindings::setAccelerometer({});
}

// Nothing bound: the accelerometer of the host services the app runs on.
TEST(AccelerometerWrapTest, TheHostsAccelerometerWhenNoneIsBound) {
  runtime::services::HostServices services;
  auto device = std::make_shared<runtime::services::ScriptedAccelerometer>();
  services.accelerometer = device;
  runtime::services::HostServices::setCurrent(&services);
  {
    AccelerometerWrap wrap;
    int shakes = 0;
    wrap.onShake = [&] { ++shakes; };
    device->push({0, -1.0, 0, 0});
    EXPECT_EQ(shakes, 1);
  }
  // Nothing called dispose() here: the end of the wrap's scope alone must take the handler off.
  EXPECT_FALSE(device->hasHandler());
  // The services are a local object, so the global pointer has to be cleared before they go.
  runtime::services::HostServices::setCurrent(nullptr);
}

}  // namespace
