/*
 * Runs a whole VeskApp inside a test, with an embedded order service answering behind the
 * extension provider. startService() comes first so that the provider is in place when start()
 * puts the app on the classic stage. After that, time moves only through frames(), which steps the
 * app and then the loop. The destructor puts the process-wide state back for the next test.
 */
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "StartupFixture.h"
#include "app/VeskApp.h"
#include "app/customorder/ane/ExtensionContext.h"
#include "app/customorder/ane/VESKCustomOrder.h"
#include "app/display/VeskAlert.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/text/TextField.h"
#include "service/EmbeddedOrderService.h"

namespace vesk::testing {

using Phase = VeskApp::Phase;

// The document started against the embedded order service, driven by host frames.
class StartupTest : public StartupFixture {
 protected:
  explicit StartupTest(bool ios = false) : StartupFixture(540, 960, ios) {}
  ~StartupTest() override {
    // The app goes first, while the globals set up around it still stand; the rest is static state
    // that would otherwise carry over.
    app.reset();
    Vesk::setView3dDocument(nullptr);
    external::sdk::VeskSdk::resetShared();
    customorder::ane::VESKCustomOrder::reset();
    customorder::ane::ExtensionContext::setProvider(nullptr);
    models::custom::view3d::View3dModel::clearRegistries();
  }

  void startService(const std::string& faults = "", const std::string& serverVersion = "7") {
    auto config = service::EmbeddedOrderServiceConfig{};
    config.storageDir = services_.storage->applicationStorage() / "order_service";
    config.assetsDir = std::filesystem::path(VESK_SOURCE_DIR) / "assets";
    config.serverVersion = serverVersion;
    config.faults = faults;
    service = std::make_shared<service::EmbeddedOrderService>(config);
    // The global provider holds the service weakly, so the fixture member stays its owner and a
    // call after its end gets null.
    std::weak_ptr<service::EmbeddedOrderService> weak = service;
    customorder::ane::ExtensionContext::setProvider(
        [weak](const std::string&, const std::optional<std::string>&) -> std::shared_ptr<service::OrderServiceExtension> {
          return weak.lock();
        });
  }
  void start() {
    app = std::make_shared<VeskApp>(compositor_);
    compositor_.stage().addChild(app);
  }
  // Host frames: the document's frame, then the loop's clock.
  void frames(double seconds) {
    // Part frames round up: 0.51 s is 30.6 frames and runs 31. The small subtraction keeps a
    // rounding error from adding a frame to a whole number.
    const int n = static_cast<int>(std::ceil(seconds * 60 - 1e-9));
    for (int i = 0; i < n; ++i) {
      app->enterFrame();
      loop_.advance(1000.0 / 60);
    }
  }
  bool alertShowing() const { return display::VeskAlert::getInstance()->isShowing(); }
  std::string alertTitle() const { return display::VeskAlert::getInstance()->titleField()->text(); }
  void closeAlert() {
    auto area = display::VeskAlert::getInstance()->singleArea();
    auto b = area->getBounds(nullptr);
    compositor_.pointer({0, runtime::host::PointerInput::Phase::Began, b.x + b.width / 2, b.y + b.height / 2, true});
    frames(1.0 / 60);
    compositor_.pointer({0, runtime::host::PointerInput::Phase::Ended, b.x + b.width / 2, b.y + b.height / 2, true});
    // Runs 90 frames after the release, enough for a retry that the closing sets off to have
    // begun.
    frames(1.5);
  }

  std::shared_ptr<service::EmbeddedOrderService> service;
  std::shared_ptr<VeskApp> app;
};

}  // namespace vesk::testing
