/*
 * Gives each bridge test its own temporary folder, a main loop that advances when run() is called,
 * and a live order service that the bridge reaches through a provider lambda. SetUp installs
 * process-wide hooks that point into the fixture object, and TearDown takes them down again. A
 * test calls the SDK, drains the loop, then inspects alerts and logLines. While alertOpen is true
 * the alert hooks refuse another alert, until closeAlert or answerAlert clears it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/customorder/ane/ExtensionContext.h"
#include "app/customorder/ane/VESKCustomOrder.h"
#include "app/datas/sdk/UserData.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/external/sdk/VeskSdkBindings.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainLoop.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/FixedDeviceInfo.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/RecordingLinkOpener.h"
#include "runtime/services/StorageFolders.h"
#include "service/EmbeddedOrderService.h"
#include "service/IsoTime.h"
#include "support/TempDir.h"

namespace vesk::testing {

// The real embedded order service over a temporary storage root, on a virtual main loop, as
// the one extension the bridge can reach; alerts recorded one at a time; log lines captured.
class BridgeFixture : public ::testing::Test {
 protected:
  using Json = nlohmann::ordered_json;
  using Bindings = external::sdk::VeskSdkBindings;

  // Holds both kinds of alert: a plain one fills onClose, while a question sets yesNo and fills
  // onPositive and onNegative, leaving onClose null.
  struct Alert {
    std::string title, message;
    std::function<void()> onClose;
    bool yesNo = false;
    std::function<void()> onPositive, onNegative;
  };

  void SetUp() override {
    runtime::core::MainLoop::setCurrent(&loop);
    // The old sink is kept for TearDown to put back, because this lambda captures the fixture and
    // must not outlive it.
    previousSink = runtime::core::Log::setSink([this](runtime::core::Log::Level, std::string_view line) {
      logLines.emplace_back(line);
    });
    // Lines down to Debug are captured, so searches of logLines do not depend on the default
    // threshold.
    runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Debug);
    assets = temp.path() / "assets";
    // models is a real folder, unlike the two linked ones below, so tests can delete or re-date
    // model files without touching the source tree.
    std::filesystem::create_directories(assets / "models");
    std::filesystem::create_directory_symlink(std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "service",
                                              assets / "service");
    std::filesystem::create_directory_symlink(std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "webcontents",
                                              assets / "webcontents");
    // Eight eyeglass models and one sunglass model (TVA-22B-390). The catalogue tests rely on that
    // split when they expect a total of 8.
    for (const char* code : {"KVA-21B-731", "KVA-21B-732", "PVA-21B-847", "PVA-21B-848", "KVA-22B-418",
                             "KVA-22B-419", "PVA-22B-253", "PVA-22B-254", "TVA-22B-390"})
      std::ofstream(assets / "models" / (std::string(code) + ".glb"), std::ios::binary) << "glTF " << code;

    folders = std::make_shared<runtime::services::StorageFolders>(temp.path() / "root");
    device = std::make_shared<runtime::services::FixedDeviceInfo>();
    links = std::make_shared<runtime::services::RecordingLinkOpener>();
    services.storage = folders;
    services.device = device;
    services.links = links;
    runtime::services::HostServices::setCurrent(&services);

    openService();
    // The lambda reads the service member at call time, so the instance made by reopenService is
    // picked up without setting a new provider.
    customorder::ane::ExtensionContext::setProvider(
        [this](const std::string& id, const std::optional<std::string>&) -> std::shared_ptr<service::OrderServiceExtension> {
          if (id != "VESKCustomOrderSDK") return nullptr;
          return service;
        });
    customorder::ane::VESKCustomOrder::reset();
    external::sdk::VeskSdk::resetShared();
    datas::sdk::UserData::resetSharedStorage();
    // This reset has to come before the alert hooks below are set, or it would discard them.
    Bindings::reset();
    Bindings::setAlert([this](const std::string& t, const std::string& m, std::function<void()> onClose) {
      // False tells the bridge that nothing was shown. The refused onClose is dropped here and
      // will not be called.
      if (alertOpen) return false;
      alertOpen = true;
      Alert a;
      a.title = t;
      a.message = m;
      a.onClose = std::move(onClose);
      alerts.push_back(std::move(a));
      return true;
    });
    Bindings::setYesNoAlert([this](const std::string& t, const std::string& m, const std::string&, const std::string&,
                                   std::function<void()> yes, std::function<void()> no) {
      if (alertOpen) return false;
      alertOpen = true;
      Alert a{t, m, nullptr, true, std::move(yes), std::move(no)};
      alerts.push_back(std::move(a));
      return true;
    });
    external::sdk::VeskSdk::applicationId = "SKD8UXN4PHT7YGMF2JZA";
    external::sdk::VeskSdk::applicationKey = kKey;
  }

  // Bridge state is reset while the service, host services and main loop are still installed. The
  // loop is detached last.
  void TearDown() override {
    customorder::ane::VESKCustomOrder::reset();
    external::sdk::VeskSdk::resetShared();
    datas::sdk::UserData::resetSharedStorage();
    Bindings::reset();
    customorder::ane::ExtensionContext::setProvider(nullptr);
    external::sdk::VeskSdk::applicationId.clear();
    external::sdk::VeskSdk::applicationKey.clear();
    service.reset();
    runtime::services::HostServices::setCurrent(nullptr);
    runtime::core::Log::setSink(previousSink);
    runtime::core::MainLoop::setCurrent(nullptr);
  }

  void openService() {
    service::EmbeddedOrderServiceConfig config;
    config.storageDir = temp.path() / "root" / "application_storage" / "order_service";
    config.assetsDir = assets;
    config.serverVersion = serverVersion;
    // A clock that stands still gives the service the same time in every run.
    config.clock = [] {
      return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
          *service::IsoTime::parse("2026-06-01T00:00:00Z"));
    };
    service = std::make_shared<service::EmbeddedOrderService>(config);
  }

  // A new service (same storage) announcing another version; the bridge starts a new context.
  void reopenService(const std::string& version) {
    serverVersion = version;
    // The bridge lets go of the old service before it is released, and the new one opens last
    // because both use the same storage folder.
    customorder::ane::VESKCustomOrder::reset();
    external::sdk::VeskSdk::resetShared();
    service.reset();
    openService();
  }

  std::shared_ptr<external::sdk::VeskSdk> sdk() { return external::sdk::VeskSdk::shared(); }

  // Closes the open alert (the customer taps its button).
  void closeAlert() {
    ASSERT_TRUE(alertOpen);
    // Cleared before the callback runs, so an alert raised from inside the callback is accepted.
    alertOpen = false;
    auto& a = alerts.back();
    if (a.onClose) a.onClose();
  }
  void answerAlert(bool positive) {
    ASSERT_TRUE(alertOpen);
    alertOpen = false;
    // A copy, because the answer may trigger a retry that appends to alerts and moves its
    // elements.
    auto a = alerts.back();
    if (positive && a.onPositive) a.onPositive();
    if (!positive && a.onNegative) a.onNegative();
  }

  void run() { loop.runPending(); }

  bool logHas(const std::string& text) const {
    for (const auto& l : logLines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  // A PNG file of one colour.
  std::filesystem::path png(const std::filesystem::path& path, int w, int h, std::uint32_t argb);

  // A distinctive value, so that the log test can search the captured lines for it.
  static constexpr const char* kKey = "k3Y-s3cr3t-0123456789abcdefghijklmnopqrst";

  std::string serverVersion = "7";
  // Declared ahead of the members that use paths below it, so it is destroyed after them.
  TempDir temp;
  std::filesystem::path assets;
  runtime::core::VirtualMainLoop loop;
  runtime::services::HostServices services;
  std::shared_ptr<runtime::services::StorageFolders> folders;
  std::shared_ptr<runtime::services::FixedDeviceInfo> device;
  std::shared_ptr<runtime::services::RecordingLinkOpener> links;
  std::shared_ptr<service::EmbeddedOrderService> service;
  std::vector<Alert> alerts;
  bool alertOpen = false;
  std::vector<std::string> logLines;
  runtime::core::Log::Sink previousSink;
};

}  // namespace vesk::testing
