/*
 * Tests the editor shell at two levels: the canvas container alone, and the custom scenes entered
 * and left through the scene manager. The container tests change the model's state, slider
 * position and edit part, or dispatch 3D view events, and read back where the container stands and
 * which outline it holds. The scene tests install static hooks that supply one sprite as the tool
 * canvas, so that same object can be followed into the container and out again. Positions come in
 * two forms: the container's logical x, and Sprite::x, which has the margin added.
 */
#include "EditorFixture.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/CustomPreviewButton.h"
#include "app/display/custom/CustomSlider.h"
#include "app/display/custom/CustomZoomButton.h"
#include "app/events/View3dEvent.h"
#include "app/scenes/custom/CustomCast.h"
#include "app/scenes/custom/CustomScene.h"
#include "app/scenes/custom/SunglassCustomScene.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/display/Stage.h"

namespace vesk::testing {
namespace {

using core::display::CustomContainer;

// A 1080 x 1920 device: one device pixel per canvas unit.
class CanvasContainerTest : public EditorFixture {
 protected:
  CanvasContainerTest() : EditorFixture(1080, 1920) {
    custom_->setMode("temple");
    custom_->setEditPart("outer_left");
    // A default-constructed frame leads to the 001 outlines the guide test expects. With no
    // glasses at all the third layout would be used instead.
    custom_->view3d()->setGlasses(std::make_shared<datas::custom::GlassesFrame>());
    container = Vesk::customContainer();
  }
  std::shared_ptr<CustomContainer> container;
};

TEST_F(CanvasContainerTest, PlacesThePrintForTheEditorState) {
  Vesk::stage()->addChild(container);
  // A print is 1573 x 312 pixels shown 1080 units wide, which makes it about 214.2 units high.
  const double print = 312 * 1080.0 / 1573;
  // The edit area starts at 167, below the header, so the top edge stands at 167 + (1753 - 214.2)
  // / 2, about 936.4. The height used here is the one before the 0.9 scale.
  const double middle = 167 + (1920 - 167 - print) / 2;
  // At rest: 54 units each side, in the middle of the edit area.
  const auto bounds = [&] {
    const auto left = container->localToGlobal({0, 0});
    const auto right = container->localToGlobal({1080, 0});
    return std::pair{left, right};
  };
  EXPECT_NEAR(bounds().first.x, 54, 1e-6);
  EXPECT_NEAR(bounds().second.x, 1026, 1e-6);
  EXPECT_NEAR(container->y(), middle, 1e-6);
  EXPECT_DOUBLE_EQ(container->x(), 0);
  EXPECT_DOUBLE_EQ(container->margin(), 54);
  ASSERT_TRUE(custom_->sliderPosition());
  EXPECT_DOUBLE_EQ(*custom_->sliderPosition(), 0);

  // Zoom: scaled by the zoom factor; the slider moves it at once.
  custom_->setState("zoom");
  run(0.4);
  EXPECT_NEAR(container->scaleX(), 4 * 0.9, 1e-9);
  custom_->setSliderPosition(0.5);
  EXPECT_DOUBLE_EQ(container->x(), custom_->x());
  // The margin grows with the zoom: 5 percent of 1080 * 4 is 216 units, against 54 at rest.
  // Logical x leaves it out, so the two positions differ by exactly that amount.
  EXPECT_NEAR(container->Sprite::x(), custom_->x() + 1080 * 4 * 0.05, 1e-9);
  // Back at rest: 56 units above the middle.
  custom_->setState("standby");
  run(0.4);
  EXPECT_NEAR(container->scaleX(), 0.9, 1e-9);
  EXPECT_NEAR(container->y(), middle - 56, 1e-6);
  EXPECT_DOUBLE_EQ(container->x(), 0);
}

TEST_F(CanvasContainerTest, GuideFollowsThePartAndThePreviewHidesTheCanvas) {
  Vesk::stage()->addChild(container);
  auto guide = std::dynamic_pointer_cast<runtime::artwork::ArtworkClip>(container->guide());
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->symbolName(), "FrameStrokeType001_L");
  // The outline must be the topmost child, or an added canvas would cover it.
  EXPECT_EQ(container->getChildIndex(guide.get()), container->numChildren() - 1);
  // Leaving drops the guide; a part without an outline shows none and the next addition
  // tries again.
  container->removeFromParent();
  EXPECT_FALSE(container->guide());
  custom_->setEditPart("none");
  Vesk::stage()->addChild(container);
  EXPECT_FALSE(container->guide());
  custom_->setEditPart("inner_left");
  // Adding a child is the trigger for the second attempt, since the container went on stage while
  // the part was still none. The inner left face takes the _R artwork.
  container->addChildAt(std::make_shared<runtime::display::Sprite>(), 0);
  ASSERT_TRUE(container->guide());
  EXPECT_EQ(std::dynamic_pointer_cast<runtime::artwork::ArtworkClip>(container->guide())->symbolName(),
            "FrameStrokeType001_R");

  // The events are dispatched by hand, so no 3D animation has to run, and the container must react
  // within the dispatch itself because no frame passes before the checks.
  custom_->view3d()->dispatch(events::View3dEvent::SHOW_ANIMATION_START);
  EXPECT_FALSE(container->visible());
  EXPECT_EQ(container->alpha(), 0);
  custom_->view3d()->dispatch(events::View3dEvent::HIDE_ANIMATION_COMPLETE);
  EXPECT_TRUE(container->visible());
  EXPECT_EQ(container->alpha(), 1);
}

class EditorSceneTest : public EditorFixture {
 protected:
  EditorSceneTest() {
    canvas = std::make_shared<runtime::display::Sprite>();
    // Records each path the scene asks about, and offers a canvas for the pattern tool only.
    scenes::custom::CustomScene::canvasForPath = [this](const std::string& path) -> std::shared_ptr<runtime::display::DisplayObject> {
      paths.push_back(path);
      return path == "custom/pattern" ? canvas : nullptr;
    };
    models::custom::CustomModel::canvasProvider = [this] {
      return std::vector<std::shared_ptr<runtime::display::DisplayObject>>{canvas};
    };
  }
  // Both hooks are static and capture this fixture, so they have to be cleared before it is gone.
  ~EditorSceneTest() override {
    scenes::custom::CustomScene::canvasForPath = nullptr;
    models::custom::CustomModel::canvasProvider = nullptr;
  }
  void go(const std::string& path, double seconds = 2) {
    Vesk::manager()->gotoScene(path);
    run(seconds);
  }
  bool onStage(const std::shared_ptr<runtime::display::DisplayObject>& o) const { return o->stage() != nullptr; }

  std::shared_ptr<runtime::display::Sprite> canvas;
  std::vector<std::string> paths;
};

TEST_F(EditorSceneTest, EnteringLoadsTheDefaultFrameAndLeavingTakesEverythingAway) {
  auto scene = std::dynamic_pointer_cast<scenes::custom::CustomScene>(Vesk::manager()->getSceneByPath("custom"));
  ASSERT_TRUE(scene);
  ASSERT_TRUE(std::dynamic_pointer_cast<scenes::custom::SunglassCustomScene>(
      Vesk::manager()->getSceneByPath("sunglass_custom")));
  ASSERT_TRUE(Vesk::manager()->getSceneByPath("custom/collaboration_pattern"));
  ASSERT_FALSE(custom_->view3d()->object3d());

  go("custom/pattern");
  EXPECT_EQ(Vesk::manager()->path(), "custom/pattern");
  EXPECT_TRUE(custom_->view3d()->object3d());
  EXPECT_EQ(custom_->view3d()->glasses()->id(), "KVA-21B-731");
  EXPECT_EQ(Vesk::model().active3dModel(), custom_->view3d());
  EXPECT_TRUE(Vesk::model().okButtonEnabled());
  EXPECT_FALSE(Vesk::model().menuButtonEnabled());
  auto container = Vesk::customContainer();
  auto ui = Vesk::customUserInterfaceContainer();
  ASSERT_TRUE(onStage(container));
  ASSERT_TRUE(onStage(ui));
  EXPECT_GT(Vesk::stage()->getChildIndex(ui.get()), Vesk::stage()->getChildIndex(container.get()));
  EXPECT_EQ(canvas->parent(), container.get());
  EXPECT_EQ(container->getChildIndex(canvas.get()), 0);
  ASSERT_TRUE(scene->cast());
  EXPECT_TRUE(onStage(scene->cast()->slider()));
  EXPECT_TRUE(onStage(scene->cast()->zoomButton()));
  EXPECT_TRUE(onStage(scene->cast()->previewButton()));
  EXPECT_EQ(custom_->state(), "standby");
  EXPECT_DOUBLE_EQ(container->x(), 0);

  // Between tools the shell stays; a tool whose cast brings its own canvas gets none here.
  go("custom/shake");
  // The last recorded path is still the pattern tool, which shows that the hook was not asked for
  // custom/shake.
  EXPECT_EQ(paths.back(), "custom/pattern");
  EXPECT_TRUE(onStage(container));

  go("mode");
  EXPECT_FALSE(onStage(container));
  EXPECT_FALSE(onStage(ui));
  EXPECT_FALSE(canvas->parent());
  EXPECT_FALSE(scene->cast());
}

TEST_F(EditorSceneTest, SlideOutStartsFromLogicalZeroEvenWhenZoomed) {
  custom_->setEditPart("outer_left");
  go("custom/pattern");
  auto container = Vesk::customContainer();
  custom_->setState("zoom");
  run(0.5);
  custom_->setSliderPosition(0.5);
  ASSERT_LT(container->x(), -100);
  Vesk::manager()->gotoScene("mode");
  frames(1);
  // One frame into the slide the container is still near 0. Had the slide begun at the zoomed
  // offset, x would still be below -100.
  EXPECT_GT(container->x(), -20);
  EXPECT_LE(container->x(), 0);
  EXPECT_DOUBLE_EQ(container->Sprite::x(), container->x() + container->margin());
}

TEST_F(EditorSceneTest, SunglassEditorAppearsInPlaceFromThePartIndex) {
  go("mode");
  auto container = Vesk::customContainer();
  // From elsewhere it slides in from the right.
  Vesk::manager()->gotoScene("sunglass_custom/index");
  double furthest = 0;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    if (onStage(container)) furthest = std::max(furthest, container->x());
  }
  EXPECT_GT(furthest, 500);
  EXPECT_TRUE(onStage(container));
  EXPECT_DOUBLE_EQ(container->x(), 0);
  EXPECT_FALSE(Vesk::model().okButtonEnabled());
  EXPECT_TRUE(Vesk::model().finishButtonEnabled());
  go("menu/part/index");
  EXPECT_FALSE(onStage(container));

  Vesk::manager()->gotoScene("sunglass_custom/index");
  std::vector<double> xs;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    if (onStage(container)) xs.push_back(container->x());
  }
  // Guards the loop below, which would pass on an empty list if the container never reached the
  // stage.
  ASSERT_FALSE(xs.empty());
  for (double x : xs) EXPECT_DOUBLE_EQ(x, 0);
}

}  // namespace
}  // namespace vesk::testing
