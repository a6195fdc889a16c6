// The editor as the customer sees it: the whole app started headless against the embedded
// order service, the editor entered, and the composed frame read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/Document2dSprite.h"
#include "app/VeskApp.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/customorder/ane/ExtensionContext.h"
#include "app/customorder/ane/VESKCustomOrder.h"
#include "app/display/HeaderCast.h"
#include "app/display/custom/CustomNavigator.h"
#include "app/display/custom/CustomPreviewButton.h"
#include "app/display/custom/CustomSlider.h"
#include "app/display/custom/CustomZoomButton.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/scenes/custom/CustomCast.h"
#include "app/scenes/custom/CustomScene.h"
#include "app/view3d/View3dDocument.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/services/StorageFile.h"
#include "service/EmbeddedOrderService.h"
#include "support/AppGlobalsFixture.h"

namespace vesk::testing {
namespace {

class EditorFrameTest : public AppGlobalsFixture {
 protected:
  EditorFrameTest() : AppGlobalsFixture(540, 960, false, "storage") {
    framework::utils::EnterFrameUtil::init(compositor_.stagePtr());
    Vesk::model();
    auto config = service::EmbeddedOrderServiceConfig{};
    config.storageDir = services_.storage->applicationStorage() / "order_service";
    config.assetsDir = std::filesystem::path(VESK_SOURCE_DIR) / "assets";
    service_ = std::make_shared<service::EmbeddedOrderService>(config);
    std::weak_ptr<service::EmbeddedOrderService> weak = service_;
    customorder::ane::ExtensionContext::setProvider(
        [weak](const std::string&, const std::optional<std::string>&)
            -> std::shared_ptr<service::OrderServiceExtension> { return weak.lock(); });
    runtime::services::StorageFile(services_.storage->applicationStorage() / "terms").write({{"accepted", true}});
    // The zoom tutorial was seen before: a tap on zoom reaches the slider at once.
    runtime::services::StorageFile(services_.storage->applicationStorage() / "tutorial_custom_zoom")
        .write({{"completed", true}});
  }
  ~EditorFrameTest() override {
    app_.reset();
    Vesk::setView3dDocument(nullptr);
    external::sdk::VeskSdk::resetShared();
    customorder::ane::VESKCustomOrder::reset();
    customorder::ane::ExtensionContext::setProvider(nullptr);
    models::custom::view3d::View3dModel::clearRegistries();
  }

  void SetUp() override {
    app_ = std::make_shared<VeskApp>(compositor_);
    compositor_.stage().addChild(app_);
    for (int i = 0; i < 600 && app_->phase() != VeskApp::Phase::Running; ++i) frame();
    ASSERT_EQ(app_->phase(), VeskApp::Phase::Running);
  }

  // One host frame: the document's frame, the composed picture, then the loop's clock.
  const runtime::bitmap::BitmapData& frame() {
    app_->enterFrame();
    const auto& picture = compositor_.compose(app_->layer3d());
    loop_.advance(1000.0 / 60);
    return picture;
  }
  void run(double seconds) {
    for (int i = 0, n = static_cast<int>(std::ceil(seconds * 60)); i < n; ++i) frame();
  }
  void goTo(const std::string& path) {
    for (int i = 0; i < 600 && Vesk::manager()->isTransition(); ++i) frame();
    Vesk::manager()->gotoScene(path);
    for (int i = 0; i < 600 && (Vesk::manager()->isTransition() || Vesk::manager()->path() != path); ++i) frame();
    ASSERT_EQ(Vesk::manager()->path(), path);
    run(1);
  }
  // The print in device pixels, from the container's placement.
  static runtime::geom::Rectangle printRect() {
    auto container = Vesk::customContainer();
    auto custom = Vesk::model().custom();
    const auto a = container->localToGlobal({0, 0});
    const auto b = container->localToGlobal(
        {custom->outputWidth() * custom->outputToContentScale(), custom->outputHeight() * custom->outputToContentScale()});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  // Where the print's top edge stands on arrival: its unscaled height centred in the edit area.
  static double middleTop() {
    const double cs = Vesk::contentScale();
    const double header = Vesk::headerHeight() * cs;
    return header + (960 - header - Vesk::model().custom()->displayPrintHeight() * cs) / 2;
  }
  // Written for a look by eye when VESK_TEST_FRAMES names a folder.
  static void keep(const runtime::bitmap::BitmapData& picture, const std::string& name) {
    if (const char* dir = std::getenv("VESK_TEST_FRAMES"))
      runtime::bitmap::PngCodec::writeFile(picture, std::filesystem::path(dir) / (name + ".png"));
  }

  std::shared_ptr<service::EmbeddedOrderService> service_;
  std::shared_ptr<VeskApp> app_;
};

// Of the device pixels inside a rectangle, how many are far from white.
int inked(const runtime::bitmap::BitmapData& picture, const runtime::geom::Rectangle& r) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      const std::uint32_t p = picture.getPixel(x, y);
      if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 200) ++n;
    }
  return n;
}

bool isBaseRed(std::uint32_t rgb) {
  const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return std::abs(r - 0xDA) < 12 && g < 24 && std::abs(b - 0x24) < 24;
}

TEST_F(EditorFrameTest, EyeglassEditorShowsThePrintAreaAndItsControlsBelowTheHeader) {
  // As the menus leave it: a part chosen, then the tool step.
  auto custom = Vesk::model().custom();
  custom->setEditPart("outer_left");
  custom->setStep(2);
  goTo("custom/pattern");
  auto scene = std::dynamic_pointer_cast<scenes::custom::CustomScene>(Vesk::manager()->getSceneByPath("custom"));
  ASSERT_TRUE(scene && scene->cast());
  auto cast = scene->cast();
  auto stage = Vesk::stage();
  const double cs = Vesk::contentScale();
  const double headerBottom = Vesk::headerHeight() * cs;
  const auto& picture = frame();
  keep(picture, "editor_temple");

  // The print at 0.9 of the width in the middle of the edit area, its outline drawn.
  const auto g = printRect();
  EXPECT_NEAR(g.x, 27, 0.5);
  EXPECT_NEAR(g.x + g.width, 540 - 27, 0.5);
  EXPECT_NEAR(g.y, middleTop(), 0.5);
  ASSERT_TRUE(Vesk::customContainer()->guide());
  EXPECT_GT(inked(picture, g), 200);
  EXPECT_EQ(inked(picture, {0, g.y + g.height + 2, 540, 960 - g.y - g.height - 2}), 0);

  // Both buttons shown in the app's red, wholly below the header.
  for (auto control : std::vector<std::shared_ptr<runtime::display::DisplayObject>>{cast->zoomButton(),
                                                                                    cast->previewButton()}) {
    const auto b = control->getBounds(stage.get());
    EXPECT_GE(b.y, headerBottom) << "the header hides part of a control";
    EXPECT_TRUE(isBaseRed(picture.getPixel(static_cast<int>(b.x + b.width * 0.2), static_cast<int>(b.y + b.height / 2))));
  }
  EXPECT_FALSE(cast->slider()->visible());
  // The step indicator in the header, with the chosen part written under the numbers.
  auto navigator =
      std::dynamic_pointer_cast<display::custom::CustomNavigator>(app_->document2d()->header()->stepIndicator());
  ASSERT_TRUE(navigator && navigator->stage());
  const auto label = navigator->asset()->child("_part/outer_left")->getBounds(stage.get());
  EXPECT_LT(label.y + label.height, headerBottom);
  EXPECT_GT(inked(picture, label), 20);

  // A canvas drawn far past the print is cut at the header's lower edge.
  const std::uint32_t headerPixel = picture.getPixel(270, 70);
  auto canvas = std::make_shared<runtime::display::Shape>();
  canvas->graphics().beginFill(0x0000FF);
  canvas->graphics().drawRect(-2000, -2000, 5000, 5000);
  canvas->graphics().endFill();
  Vesk::customContainer()->addChildAt(canvas, 0);
  {
    const auto& covered = frame();
    EXPECT_EQ(covered.getPixel(270, 70), headerPixel);
    EXPECT_EQ(covered.getPixel(270, static_cast<int>(headerBottom) + 2), 0x0000FFu);
  }
  canvas->removeFromParent();

  // A real tap on the zoom button reaches it: zoom, with the slider wholly below the header,
  // also while its knob is held and grown.
  const auto zoomAt = cast->zoomButton()->getBounds(stage.get());
  tap(zoomAt.x + zoomAt.width / 2, zoomAt.y + zoomAt.height / 2);
  run(1);
  ASSERT_EQ(custom->state(), "zoom");
  ASSERT_TRUE(cast->slider()->visible());
  const auto knob = cast->slider()->dragger()->getBounds(stage.get());
  compositor_.pointer({0, runtime::host::PointerInput::Phase::Began, knob.x + knob.width / 2, knob.y + knob.height / 2, true});
  run(0.5);
  ASSERT_TRUE(cast->slider()->isHeld());
  EXPECT_GE(cast->slider()->getBounds(stage.get()).y, headerBottom);
  keep(frame(), "editor_temple_zoom");
  compositor_.pointer({0, runtime::host::PointerInput::Phase::Ended, knob.x + knob.width / 2, knob.y + knob.height / 2, true});
  run(1);
  EXPECT_FALSE(cast->slider()->isHeld());

  // The 3D preview: the canvas and the controls go, the frame model shows.
  tap(zoomAt.x + zoomAt.width / 2, zoomAt.y + zoomAt.height / 2);
  run(1);
  ASSERT_EQ(custom->state(), "standby");
  const auto previewAt = cast->previewButton()->getBounds(stage.get());
  tap(previewAt.x + previewAt.width / 2, previewAt.y + previewAt.height / 2);
  run(2);
  ASSERT_EQ(custom->state(), "3d_view");
  const auto& shown = frame();
  keep(shown, "editor_temple_3d");
  EXPECT_FALSE(Vesk::customContainer()->visible());
  EXPECT_DOUBLE_EQ(cast->previewButton()->icon()->scaleX(), 0);
  EXPECT_DOUBLE_EQ(cast->zoomButton()->icon()->scaleX(), 0);
  EXPECT_GT(inked(shown, {0, headerBottom, 540, 960 - headerBottom}), 5000);
}

TEST_F(EditorFrameTest, SunglassEditorShowsTheLensAreaWithoutTheStepIndicator) {
  Vesk::model().custom()->setMode("sunglass");
  goTo("sunglass_custom/index");
  const auto& picture = frame();
  keep(picture, "editor_sunglass");
  ASSERT_TRUE(Vesk::customContainer()->guide());
  const auto g = printRect();
  // 972 of 1080 units wide at 0.9: 51.3 device pixels each side.
  EXPECT_NEAR(g.x, 51.3, 0.5);
  EXPECT_NEAR(g.x + g.width, 540 - 51.3, 0.5);
  EXPECT_NEAR(g.y, middleTop(), 0.5);
  EXPECT_GT(inked(picture, g), 200);
  auto navigator =
      std::dynamic_pointer_cast<display::custom::CustomNavigator>(app_->document2d()->header()->stepIndicator());
  ASSERT_TRUE(navigator);
  EXPECT_EQ(inked(picture, navigator->getBounds(Vesk::stage().get())), 0);
}

}  // namespace
}  // namespace vesk::testing
