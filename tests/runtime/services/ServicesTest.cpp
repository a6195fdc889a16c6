/*
 * Checks the app-facing services without a window: sounds on SDL's dummy driver, scripted camera
 * roll picks, the service set built for a headless host, and the recording services for tests.
 * Answers that a real system would give later are queued on a virtual loop and arrive when the
 * test runs it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/core/VirtualMainLoop.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/MixerSoundPlayer.h"
#include "runtime/services/RecordingWebViewFactory.h"
#include "runtime/services/TestServices.h"
#include "support/TempDir.h"

using namespace runtime;
using namespace runtime::services;

namespace {
// The spellings must match the files in assets/sounds, because play returns false for a file that
// is missing.
const char* kSounds[] = {"click_high.wav",   "click_low.wav",     "sine_high.wav",      "sine_middium.wav",
                         "sine_low.wav",     "complete_high.wav", "complete_midium.wav"};
std::string soundPath(const char* name) { return std::string(VESK_SOURCE_DIR) + "/assets/sounds/" + name; }
}  // namespace

TEST(MixerSoundPlayer, PlaysTheUiSoundsOverlappingOnTheDummyDriver) {
  // Must be set before the player exists, as SDL reads the driver name when it opens audio. The
  // dummy driver needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerSoundPlayer sounds;
  ASSERT_TRUE(sounds.available());
  for (const char* name : kSounds) {
    EXPECT_FALSE(sounds.loaded(soundPath(name)));
    // play loads a file on first use: loaded is false just before the call and true just after.
    EXPECT_TRUE(sounds.play(soundPath(name))) << name;
    EXPECT_TRUE(sounds.loaded(soundPath(name)));
  }
  // The same (longest) sound again while it still plays: more copies, nothing cut short,
  // even beyond the first channels.
  const int before = sounds.playing();
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(sounds.play(soundPath("complete_midium.wav")));
  EXPECT_GE(sounds.playing(), 20);
  EXPECT_GT(sounds.playing(), before);
  EXPECT_FALSE(sounds.play(soundPath("missing.wav")));
}

TEST(CameraRoll, ScriptedAnswersArriveFromTheLoop) {
  core::VirtualMainLoop loop;
  ScriptedCameraRoll roll(loop);
  std::string got;
  CameraRoll::Callbacks cb{[&](const MediaPick& p) { got = "select " + p.path + " " + p.mediaType; },
                           [&] { got = "cancel"; }, [&](const std::string& m) { got = "error " + m; }};
  // A queued answer is used by the next browse, but it is delivered through the loop: got stays
  // empty until runPending.
  roll.queueSelect({"/p/a.jpg", "image", "image/jpeg"});
  ASSERT_TRUE(roll.browseForImage(cb));
  EXPECT_TRUE(roll.browsing());
  EXPECT_FALSE(roll.browseForImage(cb)) << "one pick at a time";
  EXPECT_EQ(got, "");
  loop.runPending();
  EXPECT_EQ(got, "select /p/a.jpg image");
  EXPECT_FALSE(roll.browsing());

  // With no answer queued the pick stays open until cancel or fail settles it, and that answer too
  // waits for the loop.
  ASSERT_TRUE(roll.browseForImage(cb));
  roll.cancel();
  loop.runPending();
  EXPECT_EQ(got, "cancel");
  ASSERT_TRUE(roll.browseForImage(cb));
  roll.fail("io");
  loop.runPending();
  EXPECT_EQ(got, "error io");
  // The pick has already ended with the error, so there is nothing left to cancel.
  EXPECT_THROW(roll.cancel(), std::logic_error);

  roll.setSupported(false);
  EXPECT_FALSE(roll.browseForImage(cb));
  // Three picks were accepted. The call refused while another was open and the one refused as
  // unsupported are not counted.
  EXPECT_EQ(roll.browseCount(), 3);
}

TEST(HostServices, HeadlessHostsGetRecordingViewsAndTheLaunchOptionsDevice) {
  vesk::testing::TempDir dir;
  host::LaunchOptions o;
  o.headless = true;
  o.os = "ios";
  o.device = "tablet";
  o.storageRoot = dir.path().string();
  host::HeadlessHost host(o);
  HostServices s = HostServices::forHost(host);
  // Follows from os "ios" together with device "tablet" in the launch options.
  EXPECT_TRUE(s.device->isIPad());
  EXPECT_TRUE(s.statusBar->isSupported());
  EXPECT_EQ(s.storage->applicationStorage(), dir.path() / "application_storage");
  EXPECT_NE(dynamic_cast<RecordingWebViewFactory*>(s.webViews.get()), nullptr);
  EXPECT_FALSE(s.accelerometer->isSupported());
  EXPECT_TRUE(s.cameraRoll->supportsBrowseForImage());
  EXPECT_FALSE(s.links->open("file:///etc/passwd"));

  // current() hands out the set registered here, so it is unregistered again before s goes out of
  // scope.
  HostServices::setCurrent(&s);
  EXPECT_EQ(HostServices::current().device.get(), s.device.get());
  HostServices::setCurrent(nullptr);
  EXPECT_THROW(HostServices::current(), std::logic_error);

  o.os = "android";
  host::HeadlessHost android(o);
  EXPECT_FALSE(HostServices::forHost(android).statusBar->isSupported());
}

TEST(TestServices, GivesEveryServiceTyped) {
  vesk::testing::TempDir dir;
  core::VirtualMainLoop loop;
  TestServices t(loop, dir.path(), true);
  HostServices s = t.services();
  EXPECT_TRUE(s.device->isIOS());
  // Two plays of one file count as two plays but a single load.
  s.sounds->play("a.wav");
  s.sounds->play("a.wav");
  EXPECT_EQ(t.sounds->played().size(), 2u);
  EXPECT_EQ(t.sounds->loadCount(), 1);
  s.webViews->create()->loadUrl("file:///x");
  EXPECT_EQ(t.webViews->last()->loads().size(), 1u);
  s.statusBar->setStyle(2);
  EXPECT_EQ(t.statusBar->style(), 2);
}
