#pragma once

#include <memory>

#include "runtime/services/Accelerometer.h"
#include "runtime/services/CameraRoll.h"
#include "runtime/services/DeviceInfo.h"
#include "runtime/services/HttpClient.h"
#include "runtime/services/LinkOpener.h"
#include "runtime/services/SoundPlayer.h"
#include "runtime/services/StatusBarStyle.h"
#include "runtime/services/StorageFolders.h"
#include "runtime/services/WebViewFactory.h"

namespace runtime::host {
class HostContext;
}

namespace runtime::services {

// The host services of one run, each behind its interface. Timers are the main loop's
// (OneShotTimer); storage files and folder operations are StorageFile and Files over the
// folders here.
struct HostServices {
  std::shared_ptr<DeviceInfo> device;
  std::shared_ptr<StorageFolders> storage;
  std::shared_ptr<WebViewFactory> webViews;
  std::shared_ptr<CameraRoll> cameraRoll;
  std::shared_ptr<LinkOpener> links;
  std::shared_ptr<SoundPlayer> sounds;
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<Accelerometer> accelerometer;
  std::shared_ptr<StatusBarStyle> statusBar;

  // The services a host offers. In a window: WebKitGTK views over the host's overlay, the GTK
  // file chooser, the desktop's link handler and SDL2_mixer sounds. Headless (no overlay, no
  // window): recording web views, a scripted camera roll that never answers, recorded links
  // and sounds. Both: libcurl HTTP on the host's loop, device information from the launch
  // options, storage folders from --storage / VESK_STORAGE_ROOT or XDG, and the stand-ins.
  static HostServices forHost(host::HostContext& host);

  // The services of this run, set by whoever starts the app (static helpers reach them here).
  static HostServices& current();
  static bool hasCurrent();
  static void setCurrent(HostServices* services);
};

}  // namespace runtime::services
