/*
 * Builds a full set of service doubles and bundles them into the HostServices that the code under
 * test receives. The test keeps the typed pointers, so what it scripts or inspects through them
 * concerns the very objects the application code uses.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "runtime/core/MainLoop.h"
#include "runtime/services/FixedDeviceInfo.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/RecordingLinkOpener.h"
#include "runtime/services/RecordingSoundPlayer.h"
#include "runtime/services/RecordingWebViewFactory.h"
#include "runtime/services/ScriptedAccelerometer.h"
#include "runtime/services/ScriptedCameraRoll.h"
#include "runtime/services/ScriptedHttpClient.h"
#include "runtime/services/StandInStatusBarStyle.h"

namespace runtime::services {

// Every service as its test double, typed so a test can script and inspect each, with the
// storage folders under a root of the test's choosing.
struct TestServices {
  // The web views, camera roll and HTTP client are given the test's loop. An empty storageRoot
  // makes StorageFolders throw, so the struct is then never built.
  TestServices(core::MainLoop& loop, const std::filesystem::path& storageRoot, bool ios = false)
      : device(std::make_shared<FixedDeviceInfo>()),
        storage(std::make_shared<StorageFolders>(storageRoot)),
        webViews(std::make_shared<RecordingWebViewFactory>(loop)),
        cameraRoll(std::make_shared<ScriptedCameraRoll>(loop)),
        links(std::make_shared<RecordingLinkOpener>()),
        sounds(std::make_shared<RecordingSoundPlayer>()),
        http(std::make_shared<ScriptedHttpClient>(loop)),
        accelerometer(std::make_shared<ScriptedAccelerometer>()),
        statusBar(std::make_shared<StandInStatusBarStyle>(ios)) {
    // The ios flag sets both the status bar's support and the device's system text, so code that
    // asks either one gets a matching answer.
    if (ios) device->osText = "iPhone OS 17.0 iPhone14,2";
  }

  // Each call builds a new bundle around the same doubles.
  HostServices services() const {
    return HostServices{device, storage, webViews, cameraRoll, links, sounds, http, accelerometer, statusBar};
  }

  // Fields are initialised in this declaration order, whatever order the constructor's list has,
  // so keep the two alike.
  std::shared_ptr<FixedDeviceInfo> device;
  std::shared_ptr<StorageFolders> storage;
  std::shared_ptr<RecordingWebViewFactory> webViews;
  std::shared_ptr<ScriptedCameraRoll> cameraRoll;
  std::shared_ptr<RecordingLinkOpener> links;
  std::shared_ptr<RecordingSoundPlayer> sounds;
  std::shared_ptr<ScriptedHttpClient> http;
  std::shared_ptr<ScriptedAccelerometer> accelerometer;
  std::shared_ptr<StandInStatusBarStyle> statusBar;
};

}  // namespace runtime::services
