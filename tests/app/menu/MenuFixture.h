#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/casts/menu/part/index/PartCast.h"
#include "app/casts/menu/part/index/PartSelectPanelCast.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/editor/EditorFixture.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/order/OrderModel.h"
#include "app/scenes/menu/part/PartIndexScene.h"
#include "app/scenes/menu/part/PartPreviewScene.h"
#include "app/scenes/menu/type/TypeScene.h"
#include "service/FaultSwitches.h"

namespace vesk::testing {

// The part menus over the real embedded service: a loaded frame, a web-content copy, and
// preview snapshots taken as soon as the 3D preview asks for them (no GL renderer here).
class MenuFixture : public EditorFixture {
 protected:
  using PartCast = casts::menu::part::index::PartCast;
  using Panel = casts::menu::part::index::PartSelectPanelCast;

  explicit MenuFixture(int width = 540, int height = 960) : EditorFixture(width, height) {
    // The facade reads the design's mode and frame as the app binds them.
    Vesk::setStage(compositor_.stagePtr());  // binds the facade's alerts and folders again
    external::sdk::VeskSdkBindings::setModeProvider([this] { return custom_->mode(); });
    external::sdk::VeskSdkBindings::setSkuProvider([this] {
      auto glasses = custom_->view3d()->glasses();
      return glasses ? glasses->sku() : std::string();
    });
  }

  void loadFrame(const std::string& type, const std::string& id, const std::string& colour) {
    custom_->setMode(type == "sunglass" ? "sunglass" : "temple");
    auto frame = std::make_shared<datas::custom::GlassesFrame>(type, id, colour);
    models::custom::view3d::View3dModel::setModelUrl(id, std::string(VESK_SOURCE_DIR) + "/assets/models/" + id + ".glb");
    if (!custom_->view3d()->hasAssetLibraryListener()) custom_->view3d()->addAssetLibraryListener();
    custom_->view3d()->load(frame);
    for (int i = 0; i < 300 && !custom_->view3d()->object3d(); ++i) frames(1);
    ASSERT_TRUE(custom_->view3d()->object3d());
    custom_->view3d()->setGlasses(frame);
  }

  void refreshWebCopy() {
    auto order = Vesk::model().order();
    ASSERT_TRUE(order->setStaticContentDirectory(Vesk::sdk()->getStaticContents()));
  }

  // Frames with the snapshots answered.
  void step(double seconds) {
    const int n = static_cast<int>(std::ceil(seconds * 60 - 1e-9));
    auto view3d = custom_->view3d();
    for (int i = 0; i < n; ++i) {
      frames(1);
      if (view3d->queueSnapshot && !holdSnapshots) {
        view3d->queueSnapshot = false;
        // A 3D view that cannot render announces its snapshots without images, as the app does.
        if (!failSnapshots) {
          view3d->snapshotA = std::make_shared<runtime::bitmap::BitmapData>(800, 334, true, 0xFF336699);
          view3d->snapshotB = std::make_shared<runtime::bitmap::BitmapData>(800, 334, true, 0xFF996633);
        }
        view3d->dispatch("view3d_snapshot");
      }
    }
  }

  void go(const std::string& path, double seconds = 2.5) {
    Vesk::manager()->gotoScene(path);
    step(seconds);
  }

  std::shared_ptr<PartCast> index() {
    auto scene = std::dynamic_pointer_cast<scenes::menu::part::PartIndexScene>(
        Vesk::manager()->getSceneByPath("menu/part/index"));
    return scene ? scene->cast() : nullptr;
  }

  std::shared_ptr<display::VeskAlert> alert() { return display::VeskAlert::getInstance(); }
  std::string alertTitle() { return alert()->isShowing() ? alert()->titleField()->text() : ""; }
  void tapOn(const runtime::display::DisplayObjectPtr& piece) {
    auto b = piece->getBounds(nullptr);
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  // Answers the alert that shows (its positive or single button) and lets it close.
  void answer(bool positive = true) {
    ASSERT_TRUE(alert()->isShowing());
    if (alert()->singleArea()->visible()) tapOn(alert()->singleArea());
    else tapOn(positive ? alert()->positiveArea() : alert()->negativeArea());
    step(0.6);
  }

  void faults(const std::string& text) { service_->faults().apply(text); }

  // A collaboration set with the given pattern restrictions, committed to the design.
  void commitSet(nlohmann::ordered_json restrictions) {
    auto set = std::make_shared<datas::custom::collaboration::PsGroupData>(
        nlohmann::ordered_json{{"psGroupId", "10000001"}, {"patternRestrictions", std::move(restrictions)}});
    Vesk::model().collaboration()->setSelectedPsGroupData(set);
  }

  static std::string str(const char* id) { return VeskStr::getStringById(id); }

  bool holdSnapshots = false;
  bool failSnapshots = false;
};

}  // namespace vesk::testing
