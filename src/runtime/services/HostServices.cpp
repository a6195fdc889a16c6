/*
 * Assembles the set of services for a host and keeps a process-wide pointer to the current set.
 * forHost builds the device, storage, HTTP, accelerometer and status bar services for every host,
 * then picks GTK and mixer services or recording and scripted ones. It does not install its
 * result: setCurrent must be called before current.
 */
#include "runtime/services/HostServices.h"

#include <stdexcept>

#include "runtime/host/HostContext.h"
#include "runtime/services/CurlHttpClient.h"
#include "runtime/services/DesktopAccelerometer.h"
#include "runtime/services/GtkCameraRoll.h"
#include "runtime/services/GtkLinkOpener.h"
#include "runtime/services/GtkWebViewFactory.h"
#include "runtime/services/HostDeviceInfo.h"
#include "runtime/services/MixerSoundPlayer.h"
#include "runtime/services/RecordingLinkOpener.h"
#include "runtime/services/RecordingSoundPlayer.h"
#include "runtime/services/RecordingWebViewFactory.h"
#include "runtime/services/ScriptedCameraRoll.h"
#include "runtime/services/StandInStatusBarStyle.h"

namespace runtime::services {

namespace {
// Not owned: whoever sets it must keep the object alive until it is replaced or cleared.
HostServices* g_current = nullptr;
}

HostServices HostServices::forHost(host::HostContext& host) {
  HostServices s;
  s.device = std::make_shared<HostDeviceInfo>(host.options());
  s.storage = std::make_shared<StorageFolders>(StorageFolders::fromOptions(host.options()));
  s.http = std::make_shared<CurlHttpClient>(host.loop());
  s.accelerometer = std::make_shared<DesktopAccelerometer>();
  // Reads s.device, so the device service has to be created before this.
  s.statusBar = std::make_shared<StandInStatusBarStyle>(s.device->isIOS());
  // Both conditions count: a host that is not headless but has no overlay still gets the recording
  // services.
  if (!host.headless() && host.overlay()) {
    s.webViews = std::make_shared<GtkWebViewFactory>(host);
    s.cameraRoll = std::make_shared<GtkCameraRoll>(host.overlay());
    s.links = std::make_shared<GtkLinkOpener>(host.overlay());
    s.sounds = std::make_shared<MixerSoundPlayer>();
  } else {
    s.webViews = std::make_shared<RecordingWebViewFactory>(host.loop());
    s.cameraRoll = std::make_shared<ScriptedCameraRoll>(host.loop());
    s.links = std::make_shared<RecordingLinkOpener>();
    s.sounds = std::make_shared<RecordingSoundPlayer>();
  }
  return s;
}

HostServices& HostServices::current() {
  if (!g_current) throw std::logic_error("HostServices::current: no services have been set");
  return *g_current;
}

bool HostServices::hasCurrent() { return g_current != nullptr; }

// Null clears the current set, after which current() throws and hasCurrent() is false.
void HostServices::setCurrent(HostServices* services) { g_current = services; }

}  // namespace runtime::services
