/*
 * Checks the editing model's state: derived sizes and scales, which setters raise events, how the
 * slider moves the view, which print is active, and what clearing or detaching canvases leaves
 * behind. The fixture counts events by type, and tests empty those counts before the step they
 * measure, so setup calls do not show up in the result. Providers on the model class are static
 * and outlive a test, so whoever replaces one puts it back or nulls it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CustomTestSupport.h"
#include "app/events/CustomEvent.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditMode.h"
#include "app/models/custom/EditPart.h"
#include "app/models/custom/EditType.h"
#include "runtime/display/Sprite.h"

namespace {

using vesk::models::custom::CustomModel;
using vesk::models::custom::EditMode;
using vesk::models::custom::EditPart;
namespace Ev = vesk::events;

// Gives each test a fresh model whose events are tallied by type. A type that has not fired has no
// entry in the tally, so an empty map means that none of the subscribed events was raised.
class CustomModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedScale = CustomModel::contentScaleProvider;
    // Pan and lift distances are multiplied by this scale, so it is pinned to keep the expected
    // positions exact.
    CustomModel::contentScaleProvider = [] { return 0.5; };
    for (const char* type : {Ev::CustomEvent::UPDATE_STEP, Ev::CustomEvent::UPDATE_EDIT_TYPE,
                             Ev::CustomEvent::UPDATE_POSITION, Ev::CustomEvent::UPDATE_STATE,
                             Ev::CustomEvent::UPDATE_PREVIEW_MODE, "clear"}) {
      std::string t = type;
      // The type is captured by value as a string, so each handler keeps its own key after the
      // loop variable has moved on.
      handlers.push_back(vesk::framework::models::makeHandler([this, t] { ++counts[t]; }));
      model.add(t, handlers.back());
    }
  }
  // Runs even when a fatal assertion ends the test early, so the pinned scale cannot reach other
  // tests.
  void TearDown() override { CustomModel::contentScaleProvider = savedScale; }

  // Declared before the model, so the virtual loop is current and the registries are cleared
  // before the model is built, and the environment is torn down after it.
  vesk::testing::CustomEnvironment env;
  CustomModel model;
  std::map<std::string, int> counts;
  std::vector<vesk::framework::models::Handler> handlers;
  std::function<double()> savedScale;
};

TEST_F(CustomModelTest, DefaultsAndDerivedValuesByMode) {
  EXPECT_EQ(model.mode(), "temple");
  EXPECT_EQ(model.editPart(), "inner_right");
  EXPECT_FALSE(model.editType().has_value());
  EXPECT_EQ(model.state(), "standby");
  EXPECT_EQ(model.step(), 0u);
  EXPECT_FALSE(model.sliderPosition().has_value());
  EXPECT_EQ(model.outputWidth(), 1573);
  EXPECT_EQ(model.outputHeight(), 312);
  // The output width over the content width: 1573 / 1080. The next value is its inverse, and the
  // display height is the output height times that inverse: 312 * 0.6866 is about 214.2.
  EXPECT_DOUBLE_EQ(model.contentToOutputScale(), 1.4564814814814815);
  EXPECT_DOUBLE_EQ(model.outputToContentScale(), 0.6865861411315957);
  EXPECT_NEAR(model.displayPrintHeight(), 214.2, 0.05);
  EXPECT_EQ(model.scale(), 4);
  model.setMode(EditMode::SUNGLASS);
  EXPECT_EQ(model.outputWidth(), 1558);
  EXPECT_EQ(model.outputHeight(), 504);
  // The lens spans a narrower content width, 972: 1558 / 972 is about 1.6029, and 504 * 0.6239
  // gives the height of about 314.4.
  EXPECT_DOUBLE_EQ(model.contentToOutputScale(), 1.602880658436214);
  EXPECT_DOUBLE_EQ(model.outputToContentScale(), 0.6238767650834403);
  EXPECT_NEAR(model.displayPrintHeight(), 314.4, 0.05);
  EXPECT_DOUBLE_EQ(model.scale(), 2.4);
  EXPECT_TRUE(model.view3d() && model.paint() && model.text() && model.index() && model.photo() &&
              model.texture() && model.filter() && model.color() && model.stamp() && model.sunglassPaint() &&
              model.sunglassPattern() && model.sunglassStamp() && model.sunglassText() && model.sunglassUpload());
}

TEST_F(CustomModelTest, EventsOnChangeOrOnEveryAssignment) {
  // These four assignments repeat the defaults, so they must stay silent.
  model.setEditPart("inner_right");
  model.setState("standby");
  model.setStep(0);
  model.setPreviewMode(false);
  EXPECT_TRUE(counts.empty());
  model.setEditPart(EditPart::OUTER_BOTH);
  model.setState(CustomModel::STATE_ZOOM);
  model.setStep(2);
  model.setPreviewMode(true);
  // Changing the part is announced with the edit type event, as there is no separate event for
  // parts.
  EXPECT_EQ(counts[Ev::CustomEvent::UPDATE_EDIT_TYPE], 1);
  EXPECT_EQ(counts[Ev::CustomEvent::UPDATE_STATE], 1);
  EXPECT_EQ(counts[Ev::CustomEvent::UPDATE_STEP], 1);
  EXPECT_EQ(counts[Ev::CustomEvent::UPDATE_PREVIEW_MODE], 1);
  model.setEditType(std::string("paint"));
  model.setEditType(std::string("paint"));
  // One from the part change and two from assigning the same type twice: this setter fires without
  // comparing values.
  EXPECT_EQ(counts[Ev::CustomEvent::UPDATE_EDIT_TYPE], 3);
  model.setX(3);
  model.setX(3);
  model.setY(1);
  // Position setters do not compare either: two equal x values and one y make three events.
  EXPECT_EQ(counts[Ev::CustomEvent::UPDATE_POSITION], 3);
}

TEST_F(CustomModelTest, SliderPositionPansAndLifts) {
  // Input and expected result of one slider move. The stored value is the input clamped to 0..1,
  // so 1.3 becomes 1 and -0.2 becomes 0. The x value is minus scale * stored * travel * content
  // scale, with a travel of 820 for temples and 534 for the lens: 0.75 gives -4 * 0.75 * 820 * 0.5
  // = -1230. The y value lifts near one end: inner right and outer left go from 0 at 0.75 to -175
  // at 1, with -87.5 at 0.875, while outer right and inner both mirror this between 0.25 and 0.
  struct Case {
    const char* mode;
    const char* part;
    double value;
    double stored;
    double x;
    double y;
  };
  // contentScale 0.5 (set in SetUp).
  const Case cases[] = {
      {"temple", EditPart::INNER_RIGHT, 1.3, 1, -4 * 820 * 0.5, -350 * 0.5},
      {"temple", EditPart::INNER_RIGHT, 0.75, 0.75, -4 * 0.75 * 820 * 0.5, 0},
      {"temple", EditPart::OUTER_LEFT, 0.875, 0.875, -4 * 0.875 * 820 * 0.5, -350 * 0.5 * 0.5},
      {"temple", EditPart::OUTER_RIGHT, -0.2, 0, 0, -350 * 0.5},
      {"temple", EditPart::OUTER_RIGHT, 0.25, 0.25, -4 * 0.25 * 820 * 0.5, 0},
      {"temple", EditPart::INNER_BOTH, 0.125, 0.125, -4 * 0.125 * 820 * 0.5, -350 * 0.5 * 0.5},
      {"sunglass", EditPart::OUTER_RIGHT, 0.5, 0.5, -2.4 * 0.5 * 534 * 0.5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.part + " " + std::to_string(c.value));
    model.setMode(c.mode);
    model.setEditPart(c.part);
    // A leftover y shows that the slider really writes 0 where there is no lift, instead of
    // leaving y alone.
    model.setY(-7);
    counts.clear();
    model.setSliderPosition(c.value);
    EXPECT_DOUBLE_EQ(*model.sliderPosition(), c.stored);
    EXPECT_NEAR(model.x(), c.x, 1e-9);
    EXPECT_NEAR(model.y(), c.y, 1e-9);
    // Both coordinates change, yet listeners hear a single event.
    EXPECT_EQ(counts[Ev::CustomEvent::UPDATE_POSITION], 1);
  }
  // Any other part keeps y.
  model.setMode("temple");
  model.setEditPart(EditPart::NONE);
  model.setY(-7);
  model.setSliderPosition(0.1);
  EXPECT_EQ(model.y(), -7);
}

TEST_F(CustomModelTest, ActivePrintsByPartAndMode) {
  model.setEditPart(EditPart::NONE);
  // A temple edit with no part chosen has no print, so callers get null here.
  EXPECT_EQ(model.getActiveEditData(), nullptr);
  EXPECT_EQ(model.getActiveFixData(), nullptr);
  // Fills the edit prints, which the loop below expects to be non-null.
  model.drawFixDataToEditData();
  // Holds the addresses of the model's own pointers, so each comparison reads the current print. A
  // "both" part edits one side only: the right one outside, the left one inside.
  const std::pair<const char*, const CustomModel::Bitmap*> parts[] = {
      {EditPart::OUTER_BOTH, &model.outerRightBitmapData()}, {EditPart::OUTER_RIGHT, &model.outerRightBitmapData()},
      {EditPart::OUTER_LEFT, &model.outerLeftBitmapData()},  {EditPart::INNER_BOTH, &model.innerLeftBitmapData()},
      {EditPart::INNER_LEFT, &model.innerLeftBitmapData()},  {EditPart::INNER_RIGHT, &model.innerRightBitmapData()},
  };
  for (const auto& [part, print] : parts) {
    model.setEditPart(part);
    EXPECT_EQ(model.getActiveEditData(), *print) << part;
    EXPECT_NE(*print, nullptr);
  }
  model.setMode(EditMode::SUNGLASS);
  model.setEditPart(EditPart::NONE);
  // The lens does not depend on a part: even with none chosen, a transparent bitmap of the full
  // output size comes back, and asking again returns the same object.
  auto lens = model.getActiveEditData();
  ASSERT_NE(lens, nullptr);
  EXPECT_EQ(lens->width(), 1558);
  EXPECT_EQ(lens->height(), 504);
  EXPECT_EQ(vesk::testing::alpha(*lens, 10, 10), 0u);
  EXPECT_EQ(model.getActiveEditData(), lens);
  auto fix = model.getActiveFixData();
  ASSERT_NE(fix, nullptr);
  EXPECT_EQ(fix, model.fixSunglassBitmapData);
}

TEST_F(CustomModelTest, ClearResetsWithoutStateEventAndKeepsTheRest) {
  model.setEditPart(EditPart::OUTER_LEFT);
  model.setStep(2);
  model.setState(CustomModel::STATE_ZOOM);
  model.setX(40);
  model.setSliderPosition(0.5);
  model.fixOuterLeftBitmapData = model.createEmptyPrintData();
  // A marked pixel in the fixed print shows whether clearing rebuilds the edit print from it.
  model.fixOuterLeftBitmapData->setPixel32(5, 5, 0xFFFF0000);
  counts.clear();
  model.clear();
  EXPECT_EQ(model.state(), "standby");
  // The state did change, from zoom to standby, but clearing resets it and the position quietly
  // and raises only its own event.
  EXPECT_EQ(counts[Ev::CustomEvent::UPDATE_STATE], 0);
  EXPECT_EQ(counts[Ev::CustomEvent::UPDATE_POSITION], 0);
  EXPECT_EQ(counts["clear"], 1);
  EXPECT_EQ(model.x(), 0);
  EXPECT_EQ(model.y(), 0);
  EXPECT_EQ(model.editPart(), EditPart::OUTER_LEFT);
  EXPECT_EQ(model.step(), 2u);
  // The slider keeps 0.5 although x is back at 0, so the two no longer agree after a clear.
  EXPECT_DOUBLE_EQ(*model.sliderPosition(), 0.5);
  ASSERT_NE(model.outerLeftBitmapData(), nullptr);
  EXPECT_EQ(model.outerLeftBitmapData()->getPixel32(5, 5), 0xFFFF0000u);
  ASSERT_NE(model.innerRightBitmapData(), nullptr);
  // No fixed print was set for this part, so its edit print is present but transparent.
  EXPECT_EQ(model.innerRightBitmapData()->getPixel32(5, 5), 0u);
}

TEST_F(CustomModelTest, RemoveCanvasDetachesShownCanvasesOnly) {
  auto parent = std::make_shared<runtime::display::Sprite>();
  auto shown = std::make_shared<runtime::display::Sprite>();
  auto loose = std::make_shared<runtime::display::Sprite>();
  parent->addChild(shown);
  // The lambda refers to locals of this test, so the provider must be nulled before they go away.
  CustomModel::canvasProvider = [&] {
    return std::vector<std::shared_ptr<runtime::display::DisplayObject>>{shown, loose};
  };
  model.removeCanvas();
  EXPECT_EQ(shown->parent(), nullptr);
  EXPECT_EQ(parent->numChildren(), 0);
  // Neither canvas has a parent by now; a repeated call has to cope with that, and so does the
  // later one with no provider set.
  model.removeCanvas();
  CustomModel::canvasProvider = nullptr;
  model.removeCanvas();
}

}  // namespace
