/*
 * Gives tests a running app whose time passes only when they ask for frames. The constructor
 * prepares the global state and the order service, SetUp() creates the app and runs it until it
 * reaches its running phase, and the destructor releases the app before resetting the globals.
 * Tests move with goTo(), let time pass with run() and look at the picture that frame() returns.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <string>

#include "app/VeskApp.h"
#include "app/customorder/ane/ExtensionContext.h"
#include "app/customorder/ane/VESKCustomOrder.h"
#include "app/display/VeskAlert.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/external/sdk/VeskSdkBindings.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/view3d/EmbeddedModelAsset.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/services/StorageFile.h"
#include "service/EmbeddedOrderService.h"
#include "support/AppGlobalsFixture.h"

namespace vesk::testing {

// The whole app started headless on the embedded order service with the terms accepted,
// 540 x 960 device pixels (content scale 0.5), driven frame by frame.
class GalleryAppFixture : public AppGlobalsFixture {
 protected:
  GalleryAppFixture() : AppGlobalsFixture(540, 960, false, "storage") {
    framework::utils::EnterFrameUtil::init(compositor_.stagePtr());
    models::custom::view3d::EmbeddedModelAsset::setFolder(std::string(VESK_SOURCE_DIR) + "/assets/models");
    models::custom::view3d::View3dModel::clearRegistries();
    Vesk::model();
    auto config = service::EmbeddedOrderServiceConfig{};
    config.storageDir = services_.storage->applicationStorage() / "order_service";
    config.assetsDir = std::filesystem::path(VESK_SOURCE_DIR) / "assets";
    service_ = std::make_shared<service::EmbeddedOrderService>(config);
    // The provider is stored globally, so it holds the service weakly: a shared pointer there
    // would keep the service alive until the provider is replaced. Once the service is gone,
    // lock() gives null.
    std::weak_ptr<service::EmbeddedOrderService> weak = service_;
    customorder::ane::ExtensionContext::setProvider(
        [weak](const std::string&, const std::optional<std::string>&)
            -> std::shared_ptr<service::OrderServiceExtension> { return weak.lock(); });
    // Written before SetUp() creates the app, so that the app finds it when it starts.
    runtime::services::StorageFile(services_.storage->applicationStorage() / "terms").write({{"accepted", true}});
  }

  ~GalleryAppFixture() override {
    // Prints the collected log for failed tests only.
    if (HasFailure())
      for (const auto& line : log_) std::cerr << "  log: " << line << "\n";
    app_.reset();
    Vesk::setView3dDocument(nullptr);
    external::sdk::VeskSdk::resetShared();
    external::sdk::VeskSdkBindings::reset();
    customorder::ane::VESKCustomOrder::reset();
    customorder::ane::ExtensionContext::setProvider(nullptr);
    models::custom::view3d::View3dModel::clearRegistries();
  }

  void SetUp() override {
    app_ = std::make_shared<VeskApp>(compositor_);
    compositor_.stage().addChild(app_);
    // At most 600 frames, or 10 seconds of app time, so a start that hangs ends in the failure
    // below instead of an endless loop.
    for (int i = 0; i < 600 && app_->phase() != VeskApp::Phase::Running; ++i) frame();
    ASSERT_EQ(app_->phase(), VeskApp::Phase::Running);
    run(1);
  }

  // One step of 1/60 second: the app updates, the picture is composed from that state, and only
  // then does the loop's clock move on. The returned reference is to the compositor's picture, not
  // a copy.
  const runtime::bitmap::BitmapData& frame() {
    app_->enterFrame();
    const auto& picture = compositor_.compose(app_->layer3d());
    loop_.advance(1000.0 / 60);
    return picture;
  }
  void run(double seconds) {
    // Rounds up, so even run(0.01), which is 0.6 of a frame, draws one.
    for (int i = 0, n = static_cast<int>(std::ceil(seconds * 60)); i < n; ++i) frame();
  }
  void goTo(const std::string& path) {
    // The manager drops this call while it is in a transition; settle() would then use up its
    // frames and fail on the path.
    Vesk::manager()->gotoScene(path);
    settle(path);
  }
  // Frames until the manager rests on the path, then one second more.
  void settle(const std::string& path) {
    for (int i = 0; i < 600 && (Vesk::manager()->isTransition() || Vesk::manager()->path() != path); ++i) frame();
    // A failure here returns from settle() alone; the calling test carries on.
    ASSERT_EQ(Vesk::manager()->path(), path);
    run(1);
  }
  static std::string alertTitle() {
    auto alert = display::VeskAlert::getInstance();
    return alert->isShowing() ? alert->titleField()->text() : std::string();
  }

  std::shared_ptr<service::EmbeddedOrderService> service_;
  std::shared_ptr<VeskApp> app_;
};

}  // namespace vesk::testing
