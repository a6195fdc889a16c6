// The lens stamp canvas in sunglass mode: placing, recording, boxing overlaps where the set
// forbids them, throwing away, clearing and the global clear of the record.
#include <gtest/gtest.h>

#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/StampData.h"
#include "app/display/custom/sunglass/stamp/CollaborationStamp.h"
#include "app/display/custom/sunglass/stamp/StampCanvasSprite.h"
#include "app/display/custom/sunglass/stamp/StampContainer.h"
#include "app/core/display/CustomContainer.h"
#include "app/display/custom/DragFrame.h"
#include "app/menu/MenuFixture.h"
#include "runtime/display/Stage.h"

namespace vesk::testing {
namespace {

using datas::custom::collaboration::PsGroupData;
using datas::custom::collaboration::StampData;
using display::custom::sunglass::stamp::CollaborationStamp;
using display::custom::sunglass::stamp::StampCanvasSprite;
using Json = nlohmann::ordered_json;

// Stamp data that is ready for use at once: the shared validationId "r" ties the stamp to its one
// validation entry, which carries the control rule, and an opaque black image one lens wide (615
// pixels) counts as loaded.
class LoadedLensStamp : public StampData {
 public:
  LoadedLensStamp(const std::string& id, const std::string& rule)
      : StampData(Json{{"stampId", id}, {"validationId", "r"}},
                  Json::array({Json{{"validationId", "r"}, {"userControlType", rule}}})) {
    takeImages({std::make_shared<runtime::bitmap::BitmapData>(615, 300, true, 0xFF000000)});
  }
};

class LensStampCanvasTest : public MenuFixture {
 protected:
  void SetUp() override {
    loadFrame("sunglass", "TVA-22B-390", "100");
    canvas = StampCanvasSprite::getInstance();
    // The canvas is a shared instance that outlives each test. Both calls are needed, because
    // clear() removes the stamps but keeps the record of used ids.
    canvas->clear();
    canvas->clearUsePatterns();
    go("sunglass_custom/index");
    Vesk::customContainer()->addChild(canvas);  // above the menu, so fingers reach it
  }
  void TearDown() override {
    // Undoes what the test left on shared objects: the canvas would otherwise stay attached to the
    // container, and the chosen set would carry over.
    canvas->removeFromParent();
    Vesk::model().collaboration()->setTempPsGroupData(nullptr);
  }
  // Call this before adding stamps, as the overlap rule comes from the set in force. A later call
  // switches the rule for the stamps added after it.
  void useSet(Json restrictions) {
    Vesk::model().collaboration()->setTempPsGroupData(std::make_shared<PsGroupData>(
        Json{{"psGroupId", "20000002"}, {"stampRestrictions", std::move(restrictions)}}));
  }
  // One finger from the stamp's centre, moved by (dx, dy) content units and lifted.
  void drag(const std::shared_ptr<CollaborationStamp>& stamp, double dx, double dy) {
    // The box is in stage coordinates while dx and dy are content units, hence the factor cs on
    // the travel below.
    const auto box = stamp->getBounds(static_cast<const runtime::display::DisplayObject*>(Vesk::stage().get()));
    const double x = box.x + box.width / 2, y = box.y + box.height / 2, cs = Vesk::contentScale();
    using Phase = runtime::host::PointerInput::Phase;
    const Phase phases[] = {Phase::Began, Phase::Moved, Phase::Moved, Phase::Ended};
    // Share of the travel reached at each phase: for dx 500 the finger is at 0, 250, 500 and 500
    // content units. The lift repeats the last point, so it adds no movement, and the first move
    // leaves a moment in mid-drag to check the frame.
    const double f[] = {0, 0.5, 1, 1};
    for (int i = 0; i < 4; ++i) {
      compositor_.pointer({0, phases[i], x + dx * cs * f[i], y + dy * cs * f[i], true});
      // One advance for each event, so that every phase is handled before the next one arrives.
      compositor_.advance();
      if (i == 1) {
        EXPECT_TRUE(canvas->dragFrame()->visible()) << "the frame follows a drag";
        EXPECT_TRUE(Vesk::model().collaboration()->isTouching);
      }
    }
    EXPECT_FALSE(canvas->dragFrame()->visible());
    EXPECT_FALSE(Vesk::model().collaboration()->isTouching);
  }
  std::shared_ptr<StampCanvasSprite> canvas;
};

TEST_F(LensStampCanvasTest, ReleasedStampsSnapToALensKeepTheirPlaceOrAreThrownAway) {
  useSet(Json::array());
  auto lens = canvas->addStamp(std::make_shared<LoadedLensStamp>("S0003", "01"));
  step(1);
  const double cs = Vesk::contentScale();
  // Released about 500 units across, short of the right lens at 943 * 972 / 1558 = 588.3; the half
  // second that follows lets the stamp settle there and drop its 40 units of height.
  drag(lens, 500, 40);
  step(0.5);
  EXPECT_NEAR(lens->x(), 943 * 972.0 / 1558, 0.01 * cs) << "over the right lens";
  EXPECT_NEAR(lens->y(), 0, 1e-6);
  EXPECT_NEAR(lens->rotation(), 0, 1e-6);
  // From 588.3 this ends near 288.3, and the stamp settles on the left lens at 0.
  drag(lens, -300, 0);
  step(0.5);
  EXPECT_NEAR(lens->x(), 0, 1e-6);

  auto free = canvas->addStamp(std::make_shared<LoadedLensStamp>("S0001", "03"));
  step(1);
  drag(free, 100, 50);
  // Read straight after the lift and compared exactly half a second later, so even a small
  // settling movement would fail the test.
  const double releasedX = free->x(), releasedY = free->y();
  step(0.5);
  EXPECT_GT(releasedX, 50);
  EXPECT_EQ(free->x(), releasedX) << "an unknown rule keeps where it was released";
  EXPECT_EQ(free->y(), releasedY);

  // Down into the dust box: it leaves the canvas and its id the record.
  const double toBottom = Vesk::stageHeight() / cs - 100;
  drag(free, 0, toBottom);
  // The flag outlasts the lift: it stays set while the stamp is being thrown away and is down
  // again once the stamp has gone.
  EXPECT_TRUE(Vesk::model().collaboration()->isDeleteArea());
  step(1.5);
  EXPECT_EQ(canvas->container()->numChildren(), 1);
  EXPECT_EQ(canvas->getUsePatterns(), (std::vector<std::string>{"S0003"}));
  EXPECT_FALSE(Vesk::model().collaboration()->isDeleteArea());
  EXPECT_FALSE(Vesk::model().collaboration()->isOutsideArea());
}

TEST_F(LensStampCanvasTest, OverlapsAreBoxedOnlyWhereTheSetForbidsThemAndClearEndsThem) {
  useSet(Json::array({"06"}));
  // Rule "06" in the set forbids layering. A single stamp has nothing to overlap, so the flag
  // stays down.
  auto a = canvas->addStamp(std::make_shared<LoadedLensStamp>("S0003", "01"));
  ASSERT_TRUE(a);
  EXPECT_FALSE(Vesk::model().collaboration()->layerInvalid);
  auto b = canvas->addStamp(std::make_shared<LoadedLensStamp>("S0004", "01"));
  EXPECT_FALSE(Vesk::model().collaboration()->layerInvalid) << "tested once the pop-in has ended";
  step(1);
  EXPECT_TRUE(Vesk::model().collaboration()->layerInvalid);
  // One box for each stamp of the overlapping pair, both of which start at x 0.
  EXPECT_EQ(canvas->markCount(), 2);
  EXPECT_TRUE(canvas->layerErrorShowing());
  // Moved apart: both boxes go at the next test.
  b->setX(588.32);
  // setX alone does not run the overlap test, so it is called by hand after each move.
  canvas->testLayer();
  EXPECT_FALSE(Vesk::model().collaboration()->layerInvalid);
  EXPECT_EQ(canvas->markCount(), 0);
  b->setX(10);
  canvas->testLayer();
  ASSERT_TRUE(Vesk::model().collaboration()->layerInvalid);
  // Called while an overlap is showing: the boxes, the error and the flag must go together with
  // the stamps, or the flag would stay raised over an empty canvas.
  canvas->clear();
  EXPECT_FALSE(Vesk::model().collaboration()->layerInvalid);
  EXPECT_FALSE(canvas->layerErrorShowing());
  EXPECT_EQ(canvas->container()->numChildren(), 0);
  EXPECT_EQ(canvas->getUsePatterns(), (std::vector<std::string>{"S0003", "S0004"})) << "clearing keeps the record";

  // A set that allows layering never boxes.
  useSet(Json::array({"05"}));
  canvas->addStamp(std::make_shared<LoadedLensStamp>("S0003", "01"));
  canvas->addStamp(std::make_shared<LoadedLensStamp>("S0003", "01"));
  // Overlaps are tested only when the pop-in ends; without this wait the checks below would pass
  // under any set.
  step(1);
  EXPECT_FALSE(Vesk::model().collaboration()->layerInvalid);
  EXPECT_EQ(canvas->markCount(), 0);
}

TEST_F(LensStampCanvasTest, EveryPlacementIsRecordedAThrownStampIsNotAndTheGlobalClearEmptiesTheRecord) {
  useSet(Json::array());
  class Unloaded : public StampData {
   public:
    Unloaded() : StampData(Json{{"stampId", "S9"}, {"validationId", "r"}}, Json::array({Json{{"validationId", "r"}}})) {}
  };
  // A refused stamp yields null and leaves no id behind, as the record checked below starts with
  // the first loaded one.
  EXPECT_FALSE(canvas->addStamp(std::make_shared<Unloaded>())) << "only a loaded image makes a stamp";
  auto first = canvas->addStamp(std::make_shared<LoadedLensStamp>("S0003", "00"));
  auto second = canvas->addStamp(std::make_shared<LoadedLensStamp>("S0003", "00"));
  auto third = canvas->addStamp(std::make_shared<LoadedLensStamp>("S0001", "00"));
  EXPECT_EQ(first->x(), 0);
  EXPECT_EQ(first->y(), 0);
  EXPECT_EQ(canvas->getUsePatterns(), (std::vector<std::string>{"S0003", "S0003", "S0001"}));
  // getUsePatterns() hands out a copy, so a caller cannot change the record through it.
  auto copy = canvas->getUsePatterns();
  copy.clear();
  EXPECT_EQ(canvas->getUsePatterns().size(), 3u);
  // Thrown away: one of its ids leaves the record and the stamp leaves the canvas.
  second->dispatchEventWith(CollaborationStamp::DELETE);
  // Two placements of S0003 were recorded and one was thrown away, so exactly one entry goes;
  // removing by id alone would have lost both.
  EXPECT_EQ(canvas->getUsePatterns(), (std::vector<std::string>{"S0003", "S0001"}));
  EXPECT_EQ(canvas->container()->numChildren(), 2);
  // The render holds the live stamps at print size, the one being thrown away left out.
  step(1);
  // Moves the third stamp to the right lens, away from the first; on the same spot, its absence
  // from the render could not be seen.
  third->setX(943 * 972.0 / 1558);
  third->setTouchable(false);
  runtime::bitmap::BitmapData print(1558, 504, true, 0);
  canvas->drawInto(print);
  // The first stamp fills x 0 to 614, so 300 is opaque and 700 is empty. The third would cover 943
  // to 1557, so an empty pixel at 1200 shows that it was skipped.
  EXPECT_EQ(print.getPixel32(300, 100) >> 24, 0xFFu);
  EXPECT_EQ(print.getPixel32(700, 100), 0u) << "one lens wide from x 0";
  EXPECT_EQ(print.getPixel32(1200, 100), 0u) << "a stamp no longer taking touches is on its way out";
  EXPECT_TRUE(canvas->container()->stamps().front()->visible()) << "shown again after the render";
  // Unlike clear(), the model's global clear reaches the canvas's record as well.
  Vesk::model().clearEditDataAll();
  EXPECT_TRUE(canvas->getUsePatterns().empty());
}

}  // namespace
}  // namespace vesk::testing
