/*
 * Brings the app's process-wide state up in a constructor and takes it down again in the
 * destructor, so that editor tests can run one after another in a single process. Setup goes from
 * static registries and the service provider to the database, and ends by linking the model and
 * the explorer to each other. Tests move time forward with run(). They can save through the model
 * and then use the row and folder helpers to inspect what reached the database and the disk.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/commands/sql/SQLConnectionOpen.h"
#include "app/commands/sql/SQLCreateTable.h"
#include "app/commands/sql/SQLSelect.h"
#include "app/customorder/ane/ExtensionContext.h"
#include "app/customorder/ane/VESKCustomOrder.h"
#include "app/datas/custom/CustomData.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/display/Loading.h"
#include "app/display/SaveOrSending.h"
#include "app/display/VeskAlert.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/external/sdk/VeskSdkBindings.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/EmbeddedModelAsset.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/net/VeskExplorer.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/core/Log.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/TestServices.h"
#include "runtime/tween/TweenEngine.h"
#include "service/EmbeddedOrderService.h"
#include "support/AppGlobalsFixture.h"

namespace vesk::testing {

// The app's globals over test services, a composed 540 x 960 frame (content scale 0.5) whose
// classic stage is Vesk's stage, the app's artwork and model files, the real embedded order
// service as the extension, and "mypage.db" opened in the projects folder.
class EditorFixture : public AppGlobalsFixture {
 protected:
  using Bitmap = std::shared_ptr<runtime::bitmap::BitmapData>;

  explicit EditorFixture(int width = 540, int height = 960)
      : AppGlobalsFixture(width, height, false, "storage") {
    models::custom::view3d::EmbeddedModelAsset::setFolder(std::string(VESK_SOURCE_DIR) + "/assets/models");
    // Model paths registered by an earlier test would otherwise still apply.
    models::custom::view3d::View3dModel::clearRegistries();
    // Needs the stage of the compositor, which the base fixture has built by now.
    framework::utils::EnterFrameUtil::init(compositor_.stagePtr());
    Vesk::model();
    runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Debug);

    service::EmbeddedOrderServiceConfig config;
    config.storageDir = dir_.path() / "service";
    config.assetsDir = std::filesystem::path(VESK_SOURCE_DIR) / "assets";
    service_ = std::make_shared<service::EmbeddedOrderService>(config);
    // The lambda captures this, so the provider must be removed before the fixture is gone. Any
    // other extension id gets null, and all requests for the known id share one service.
    customorder::ane::ExtensionContext::setProvider(
        [this](const std::string& id,
               const std::optional<std::string>&) -> std::shared_ptr<service::OrderServiceExtension> {
          if (id != "VESKCustomOrderSDK") return nullptr;
          return service_;
        });
    // These three hold static state that outlives a test, so they are reset here and again in the
    // destructor.
    customorder::ane::VESKCustomOrder::reset();
    external::sdk::VeskSdk::resetShared();
    external::sdk::VeskSdkBindings::reset();
    external::sdk::VeskSdk::applicationId = "SKD8UXN4PHT7YGMF2JZA";
    external::sdk::VeskSdk::applicationKey = "k3Y-s3cr3t-0123456789abcdefghijklmnopqrst";

    // The order matters: the table is created over the connection that this command opens.
    std::make_shared<commands::sql::SQLConnectionOpen>(Vesk::sqlConnection(), Vesk::sqlFile())->execute();
    std::make_shared<commands::sql::SQLCreateTable>(Vesk::sqlConnection())->execute();

    net::VeskExplorer::collaboration = {};
    custom_ = Vesk::model().custom();
    // The explorer refers to the model and the model is given the explorer, so teardown has to
    // undo the link explicitly.
    explorer_ = std::make_shared<net::VeskExplorer>(*custom_);
    custom_->setExplorer(explorer_);
  }

  // Takes things down roughly from users to what they use: first the explorer link, then running
  // tweens and overlays, then the model and app globals, and the service near the end.
  ~EditorFixture() override {
    if (HasFailure())
      for (const auto& line : log_) std::cerr << "  log: " << line << "\n";
    // The model lets go of the explorer first, so the reset below can release it while the model
    // it refers to is still alive.
    custom_->setExplorer(nullptr);
    explorer_.reset();
    net::VeskExplorer::collaboration = {};
    // Running tweens are stopped before the objects they may act on are released.
    runtime::tween::TweenEngine::instance().stopAll();
    resetOverlays();
    // The fixture's own share of the model is given up before the globals are reset.
    custom_.reset();
    Vesk::reset();
    customorder::ane::VESKCustomOrder::reset();
    external::sdk::VeskSdk::resetShared();
    external::sdk::VeskSdkBindings::reset();
    // Must come before the service is released, since the provider reads service_ through this
    // fixture.
    customorder::ane::ExtensionContext::setProvider(nullptr);
    external::sdk::VeskSdk::applicationId.clear();
    external::sdk::VeskSdk::applicationKey.clear();
    service_.reset();
    models::custom::view3d::View3dModel::clearRegistries();
  }

  // Frames (frame broadcasts, the frame registry, tweens and the main loop) for the seconds.
  void run(double seconds) { frames(static_cast<int>(std::ceil(seconds * 60 - 1e-9))); }

  // The rows of "recode", newest save first.
  std::vector<std::shared_ptr<datas::custom::CustomData>> rows() {
    // The factory makes the object for a row, which is why the cast to CustomData below fits. No
    // sorting is done here, so the order is that of the select command.
    auto select = std::make_shared<commands::sql::SQLSelect>(
        Vesk::sqlConnection(), [] { return std::make_shared<datas::custom::CustomData>(); });
    select->execute();
    std::vector<std::shared_ptr<datas::custom::CustomData>> out;
    for (auto& r : select->dataList()) out.push_back(std::dynamic_pointer_cast<datas::custom::CustomData>(r));
    return out;
  }

  // The row holds a directory relative to the projects folder, so it is joined to that folder
  // here.
  std::filesystem::path folderOf(const datas::custom::CustomData& data) const {
    return Vesk::projectDir() / data.directory;
  }

  static Bitmap readPng(const std::filesystem::path& file) {
    // Ownership passes from the decoder's result to the shared pointer.
    return Bitmap(runtime::bitmap::PngCodec::readFile(file).release());
  }

  // A save that runs to its end; true when its callback ran.
  bool saveAndWait(const std::string& kind = "save") {
    bool called = false;
    custom_->save([&called] { called = true; }, kind);
    // Waits a fixed 120 frames rather than until the callback, so a save that needs longer is
    // reported as false.
    run(2);
    return called;
  }

  std::shared_ptr<service::EmbeddedOrderService> service_;
  // The same model that the app's globals hold, so changes made through it are seen by the
  // controls under test.
  std::shared_ptr<models::custom::CustomModel> custom_;
  std::shared_ptr<net::VeskExplorer> explorer_;
};

}  // namespace vesk::testing
