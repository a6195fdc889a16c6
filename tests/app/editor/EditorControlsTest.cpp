/*
 * Drives the editor's on-screen controls with injected pointer input and checks what they do to
 * the shared custom model. The fixture puts a slider, a zoom button, a preview button and a
 * navigator on the stage. The tests then change the model or tap a control, advance frames so that
 * events and tweens take effect, and read back model state and display values. Tests that show a
 * 3D model build a document for the view before they load anything. The grid test at the end uses
 * no fixture and measures a drag frame directly.
 */
#include <fstream>

#include "EditorFixture.h"
#include "app/display/tutorial/CustomHeaderTutorial.h"
#include "runtime/services/StorageFile.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/CustomNavigator.h"
#include "app/display/custom/CustomPreviewButton.h"
#include "app/display/custom/CustomSlider.h"
#include "app/display/custom/CustomZoomButton.h"
#include "app/display/custom/DragFrame.h"
#include "app/events/CustomEvent.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/display/Stage.h"
#include "app/view3d/View3dDocument.h"

namespace vesk::testing {
namespace {

using display::custom::CustomNavigator;
using display::custom::CustomPreviewButton;
using display::custom::CustomSlider;
using display::custom::CustomZoomButton;
using runtime::host::PointerInput;

// The base constructor has already built the model, services and compositor, so only widgets are
// added here. These members are destroyed before the base destructor body runs, so the widgets and
// the 3D document are released while the base still holds the model.
class EditorControlsTest : public EditorFixture {
 protected:
  EditorControlsTest() {
    // The tutorial is static and is made with the first zoom button, so the one from an earlier
    // test must be dropped before the button below is constructed.
    CustomZoomButton::resetTutorial();
    // The zoom tutorial was seen before: these taps reach the controls.
    runtime::services::StorageFile(services_.storage->applicationStorage() / "tutorial_custom_zoom")
        .write({{"completed", true}});
    // These two are static and would carry over from one test to the next.
    CustomPreviewButton::layeringRefused = nullptr;
    CustomPreviewButton::copyrightBitmap = nullptr;
    ui = Vesk::customUserInterfaceContainer();
    Vesk::stage()->addChild(ui);
    const double top = Vesk::headerHeight();
    slider = std::make_shared<CustomSlider>();
    slider->setPosition(240, top + 32);
    zoom = std::make_shared<CustomZoomButton>();
    zoom->setPosition(886, top + 72);
    preview = std::make_shared<CustomPreviewButton>();
    preview->setPosition(74, top + 76);
    navigator = std::make_shared<CustomNavigator>();
    // The navigator is left out because it sits directly on the stage. Only these three share the
    // coordinates of ui, which device() relies on.
    for (auto w : std::vector<std::shared_ptr<runtime::display::DisplayObject>>{slider, zoom, preview}) ui->addChild(w);
    Vesk::stage()->addChild(navigator);
    // Set once the widgets exist, so each test starts from the temple mode in standby.
    custom_->setMode("temple");
    custom_->setState("standby");
  }
  ~EditorControlsTest() override {
    CustomZoomButton::resetTutorial();
    CustomPreviewButton::layeringRefused = nullptr;
  }

  // A point of the tool UI layer in device pixels.
  runtime::geom::Point device(const std::shared_ptr<runtime::display::DisplayObject>& widget, double dx = 0,
                              double dy = 0) {
    // The widget's x and y are read as coordinates of ui, so this holds only for direct children
    // of ui. The offsets are in ui units too, whatever scale the widget has.
    return ui->localToGlobal({widget->x() + dx, widget->y() + dy});
  }
  // Press and release go to the same point but in separate frames, so the controls see the press
  // handled before the release arrives.
  void tapAt(const runtime::geom::Point& p) {
    compositor_.pointer({0, PointerInput::Phase::Began, p.x, p.y, true});
    frames(1);
    compositor_.pointer({0, PointerInput::Phase::Ended, p.x, p.y, true});
    frames(1);
  }
  // The one 3D view (GL on EGL), which gives loaded models their textures.
  void view3dDocument() {
    // The document is built on the model's own 3D view, so call this before loading a model.
    document = std::make_unique<vesk::view3d::View3dDocument>(*custom_->view3d(), nullptr);
    // Matches the default 540 x 960 frame of the fixture.
    document->place(540, 960);
  }
  void loadFrame() {
    view3dDocument();
    custom_->view3d()->load(std::make_shared<datas::custom::GlassesFrame>());
    // Loading takes a varying number of frames, so this polls and gives up after 120, which is two
    // seconds at the 60 frames per second that run() assumes.
    for (int i = 0; i < 120 && !custom_->view3d()->object3d(); ++i) frames(1);
    // A fatal assertion returns only from this helper, not from the test that called it.
    ASSERT_TRUE(custom_->view3d()->object3d());
  }

  std::shared_ptr<core::display::UserInterfaceContainer> ui;
  std::shared_ptr<CustomSlider> slider;
  std::shared_ptr<CustomZoomButton> zoom;
  std::shared_ptr<CustomPreviewButton> preview;
  std::shared_ptr<CustomNavigator> navigator;
  std::unique_ptr<vesk::view3d::View3dDocument> document;
};

// Each row gives a state and the preview flag, then what the four controls should be. For example,
// zoom with preview mode on leaves only the slider visible, while the same state with it off also
// keeps the navigator and the zoom button enabled.
TEST_F(EditorControlsTest, EnablingFollowsStateAndPreviewMode) {
  struct Case {
    std::string state;
    bool previewMode;
    bool navigator, zoom, preview, slider;
  };
  const std::vector<Case> cases = {
      {"standby", false, true, true, true, false},  {"zoom", false, true, true, false, true},
      {"3d_view", false, false, false, false, false}, {"shuffle", false, false, false, false, false},
      {"standby", true, false, false, false, false},  {"zoom", true, false, false, false, true},
  };
  for (const auto& c : cases) {
    // The same widgets serve all the rows, so both inputs are set each time and nothing is left
    // from the row before.
    custom_->setPreviewMode(c.previewMode);
    custom_->setState(c.state);
    // 30 frames, enough for the icons to finish scaling, since the checks below compare with
    // exactly 1 or 0.
    run(0.5);
    const std::string label = c.state + (c.previewMode ? " preview" : "");
    EXPECT_EQ(navigator->enabled(), c.navigator) << label;
    EXPECT_EQ(navigator->asset()->scaleX(), c.navigator ? 1 : 0) << label;
    EXPECT_EQ(zoom->enabled(), c.zoom) << label;
    EXPECT_EQ(zoom->touchable(), c.zoom) << label;
    EXPECT_DOUBLE_EQ(zoom->icon()->scaleX(), c.zoom ? 1 : 0) << label;
    EXPECT_EQ(preview->enabled(), c.preview) << label;
    EXPECT_EQ(preview->touchable(), c.preview) << label;
    EXPECT_DOUBLE_EQ(preview->icon()->scaleX(), c.preview ? 1 : 0) << label;
    EXPECT_EQ(slider->visible(), c.slider) << label;
    // The static rule must agree with what the live button shows.
    EXPECT_EQ(CustomZoomButton::isEnabledFor(c.state, c.previewMode), c.zoom) << label;
  }
}

TEST_F(EditorControlsTest, ZoomButtonTogglesZoomWithItsIconAndTutorial) {
  run(0.5);
  EXPECT_EQ(zoom->iconFrame(), 1);
  auto tutorial = CustomZoomButton::tutorial();
  ASSERT_TRUE(tutorial) << "made with the first zoom button";
  // Another button must not replace the tutorial, which the pointer comparison after the tap
  // checks.
  auto second = std::make_shared<CustomZoomButton>();
  tapAt(device(zoom));
  EXPECT_EQ(custom_->state(), "zoom");
  EXPECT_EQ(CustomZoomButton::tutorial(), tutorial) << "one for the run";
  EXPECT_TRUE(tutorial->completed());
  // Having no stage means the completed tutorial is not on display.
  EXPECT_FALSE(tutorial->stage());
  run(0.5);
  // The icon shows frame 2 while zoomed and goes back to frame 1 in standby.
  EXPECT_EQ(zoom->iconFrame(), 2);
  EXPECT_TRUE(slider->visible());
  tapAt(device(zoom));
  EXPECT_EQ(custom_->state(), "standby");
  run(0.5);
  EXPECT_EQ(zoom->iconFrame(), 1);
  EXPECT_FALSE(slider->visible());

  // Disabled in the 3D preview: a tap changes nothing.
  custom_->setState("3d_view");
  run(0.5);
  tapAt(device(zoom));
  EXPECT_EQ(custom_->state(), "3d_view");
}

TEST_F(EditorControlsTest, SliderKnobStaysInItsRange) {
  custom_->setEditPart("outer_left");
  // The slider is visible only in the zoom state, so it has to be entered before the knob can be
  // pressed.
  custom_->setState("zoom");
  run(0.3);
  // The knob sits on the track, below the slider's origin.
  const double knobY =
      std::dynamic_pointer_cast<runtime::artwork::ArtworkClip>(slider->getChildAt(0))->child("_dragger/_mc")->y();
  const auto start = device(slider, 0, knobY);
  compositor_.pointer({0, PointerInput::Phase::Began, start.x, start.y, true});
  frames(1);
  EXPECT_TRUE(slider->isHeld());
  EXPECT_TRUE(custom_->isSliding);
  // Half-way, then far beyond the right end.
  const auto half = device(slider, CustomSlider::RANGE / 2, knobY);
  compositor_.pointer({0, PointerInput::Phase::Moved, half.x, half.y, true});
  frames(2);
  ASSERT_TRUE(custom_->sliderPosition());
  EXPECT_NEAR(*custom_->sliderPosition(), 0.5, 0.01);
  // Three times the range is clamped to RANGE, giving position 1. The drag to -300 further down is
  // clamped to 0 in the same way.
  const auto beyond = device(slider, CustomSlider::RANGE * 3, knobY);
  compositor_.pointer({0, PointerInput::Phase::Moved, beyond.x, beyond.y, true});
  frames(2);
  EXPECT_DOUBLE_EQ(slider->dragger()->x(), CustomSlider::RANGE);
  EXPECT_DOUBLE_EQ(*custom_->sliderPosition(), 1);
  const auto before = device(slider, -300, knobY);
  compositor_.pointer({0, PointerInput::Phase::Moved, before.x, before.y, true});
  frames(2);
  EXPECT_DOUBLE_EQ(slider->dragger()->x(), 0);
  EXPECT_DOUBLE_EQ(*custom_->sliderPosition(), 0);
  compositor_.pointer({0, PointerInput::Phase::Ended, before.x, before.y, true});
  frames(1);
  EXPECT_FALSE(slider->isHeld());
  EXPECT_FALSE(custom_->isSliding);

  // Taken away while held: released, with the click.
  compositor_.pointer({0, PointerInput::Phase::Began, start.x, start.y, true});
  frames(1);
  ASSERT_TRUE(custom_->isSliding);
  // Counted after the press, so the difference of one below belongs to the release alone.
  const auto clicks = services_.sounds->played().size();
  // No pointer end is sent: leaving the stage must itself end the drag and clear isSliding on the
  // model.
  slider->removeFromParent();
  EXPECT_FALSE(custom_->isSliding);
  EXPECT_EQ(services_.sounds->played().size(), clicks + 1);
}

TEST_F(EditorControlsTest, PreviewButtonShowsTheLoadedModel) {
  // With the model already loaded, the preview can open within the two frames of the tap, so no
  // polling is needed.
  loadFrame();
  int triggered = 0;
  auto handler = framework::models::makeHandler([&triggered] { ++triggered; });
  custom_->add(events::CustomEvent::TRIGGERD_3D_PREVIEW, handler);
  run(0.5);
  tapAt(device(preview));
  EXPECT_EQ(triggered, 1);
  EXPECT_EQ(custom_->state(), "3d_view");
  EXPECT_TRUE(custom_->view3d()->isShowing());
  run(0.5);
  EXPECT_FALSE(preview->touchable());
  // The handler captures a local by reference, so it must be off the model before the test
  // returns.
  custom_->remove(events::CustomEvent::TRIGGERD_3D_PREVIEW, handler);
}

TEST_F(EditorControlsTest, PreviewButtonLoadsTheDefaultFrameFirst) {
  view3dDocument();
  // Precondition: nothing is loaded, so the tap itself has to fetch the default frame before the
  // view can show.
  ASSERT_FALSE(custom_->view3d()->object3d());
  run(0.5);
  tapAt(device(preview));
  for (int i = 0; i < 120 && !custom_->view3d()->isShowing(); ++i) frames(1);
  // Fatal, because the next line dereferences the glasses.
  ASSERT_TRUE(custom_->view3d()->glasses());
  EXPECT_EQ(custom_->view3d()->glasses()->id(), "KVA-21B-731");
  EXPECT_TRUE(custom_->view3d()->isShowing());
  EXPECT_EQ(custom_->state(), "3d_view");
}

TEST_F(EditorControlsTest, PreviewButtonTriesAgainAfterAFrameThatCouldNotLoad) {
  view3dDocument();
  const auto bad = dir_.path() / "broken.glb";
  std::ofstream(bad) << "not a model";
  // Points the default frame's id, the one the previous test expects, at a text file, so the load
  // started by the tap fails.
  models::custom::view3d::View3dModel::setModelUrl("KVA-21B-731", bad.string());
  // The alert handler is static and the replacement captures a local, so the old one is kept and
  // put back before the checks.
  auto alert = models::custom::view3d::View3dModel::alertHandler;
  int alerts = 0;
  models::custom::view3d::View3dModel::alertHandler = [&alerts](const std::string&, const std::string&) { ++alerts; };
  run(0.5);
  tapAt(device(preview));
  run(1);
  models::custom::view3d::View3dModel::alertHandler = alert;
  EXPECT_EQ(alerts, 1);
  EXPECT_FALSE(custom_->view3d()->object3d());
  EXPECT_EQ(custom_->state(), "standby");

  // Drops the broken path, so the second tap resolves the id normally. It also shows that the
  // failure left the button usable.
  models::custom::view3d::View3dModel::clearRegistries();
  tapAt(device(preview));
  for (int i = 0; i < 120 && !custom_->view3d()->isShowing(); ++i) frames(1);
  EXPECT_TRUE(custom_->view3d()->isShowing());
  EXPECT_EQ(custom_->state(), "3d_view");
}

TEST_F(EditorControlsTest, PreviewRefusedForOverlappingStampsOfASetThatForbidsIt) {
  loadFrame();
  // The model is loaded, so this refusal is the only thing that keeps the preview from opening.
  CustomPreviewButton::layeringRefused = [] { return true; };
  run(0.5);
  tapAt(device(preview));
  EXPECT_TRUE(logged(VeskStr::getStringById("136")));
  EXPECT_EQ(custom_->state(), "standby");
  EXPECT_FALSE(custom_->view3d()->isShowing());
}

TEST_F(EditorControlsTest, NavigatorShowsPartAndStepOnlyForTemples) {
  custom_->setEditPart("inner_left");
  custom_->setStep(2);
  // 60 frames, so the number for step 2 has settled at scale 1 before it is measured.
  run(1);
  auto asset = navigator->asset();
  EXPECT_TRUE(asset->child("_part/inner_left")->visible());
  EXPECT_FALSE(asset->child("_part/outer_left")->visible());
  EXPECT_EQ(asset->child("_num2")->saturation(), 1);
  EXPECT_NEAR(asset->child("_num2")->scaleX(), 1, 1e-6);
  for (const char* other : {"_num1", "_num3"}) {
    EXPECT_EQ(asset->child(other)->saturation(), 0) << other;
    EXPECT_DOUBLE_EQ(asset->child(other)->scaleX(), 0.84) << other;
  }
  custom_->setStep(3);
  // No frame has run since setStep, so this is the enlarged size the number starts from. It then
  // shrinks to 1, as step 2 did above.
  EXPECT_DOUBLE_EQ(asset->child("_num3")->scaleX(), 1.6);
  EXPECT_EQ(asset->child("_num2")->saturation(), 0);
  EXPECT_TRUE(asset->visible());
  custom_->setMode("sunglass");
  frames(1);
  EXPECT_FALSE(asset->visible());
}

TEST(DragFrameTest, GridOfThirds) {
  // There is no fixture here, so the artwork folder has to be set by hand before the frame is
  // made.
  runtime::artwork::ArtworkLibrary::instance().setFolder(std::filesystem::path(VESK_SOURCE_DIR) / "assets/artwork");
  display::custom::DragFrame frame;
  frame.setSize(300, 90);
  const auto bounds = frame.grid()->graphics().bounds();
  // The outline reaches 1.5 beyond each edge: 300 + 2 * 1.5 = 303 wide and 90 + 2 * 1.5 = 93 high.
  EXPECT_NEAR(bounds.x, -1.5, 0.01);
  EXPECT_NEAR(bounds.width, 303, 0.01);
  EXPECT_NEAR(bounds.height, 93, 0.01);
  EXPECT_NEAR(frame.frame()->x(), -1.5, 1e-9);
  EXPECT_NEAR(frame.frame()->width(), 303, 0.01);
  EXPECT_NEAR(frame.frame()->height(), 93, 0.01);
  // Lines at the thirds: a point on x 100 is on the grid, one between lines is not.
  EXPECT_TRUE(frame.grid()->graphics().hitTest({100, 45}));
  // With a height of 90 the horizontal lines lie at y 30 and 60, so this point is on one. The
  // next, at y 45, is the centre of the middle cell.
  EXPECT_TRUE(frame.grid()->graphics().hitTest({150, 60}));
  EXPECT_FALSE(frame.grid()->graphics().hitTest({150, 45}));
}

}  // namespace
}  // namespace vesk::testing
