// Lens stamps: their drawn size and limits, where a release lands, how a rule pulls a stamp
// back and which overlapping stamps are boxed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/datas/custom/collaboration/StampData.h"
#include "app/display/custom/sunglass/stamp/CollaborationStamp.h"
#include "app/display/custom/sunglass/stamp/StampContainer.h"

namespace vesk::testing {
namespace {

using datas::custom::collaboration::StampData;
using display::custom::sunglass::stamp::CollaborationStamp;
using display::custom::sunglass::stamp::StampContainer;
using runtime::geom::Matrix;
using runtime::geom::Point;
using runtime::geom::Rectangle;
using Json = nlohmann::ordered_json;

// A stamp record whose image is already there, as after its load.
class LoadedStamp : public StampData {
 public:
  LoadedStamp(Json object, const Json& rules, int w, int h) : StampData(std::move(object), rules) {
    // Handing over an opaque ARGB image of w by h pixels gives the record its image at once, so a
    // CollaborationStamp can be built on it without waiting for a load.
    takeImages({std::make_shared<runtime::bitmap::BitmapData>(w, h, true, 0xFF000000)});
  }
};

TEST(LensStamp, IsDrawnOneLensWideAboutItsCentreWithTheRuleDefaults) {
  const Json rules = Json::parse(R"([{"validationId": 7, "userControlType": "01"}])");
  // The record's validationId 7 picks the rule row with the same id. That row names a control type
  // but no limits, so the checks at the end see the defaults: 0 to 360 degrees and scale 0.5 to 2.
  auto data = std::make_shared<LoadedStamp>(Json::parse(R"({"stampId": "S0003", "validationId": 7})"), rules, 1230, 400);
  CollaborationStamp stamp(data);
  // Print pixels become container units by 972 / 1558, and the 1230-pixel image is fitted to a
  // lens of 615: s is about 0.3119, so the stamp is 383.68 by 124.8 units. The shape sits at half
  // its size because its picture is centred on its origin; the bounds then start at (0, 0).
  const double s = 972.0 / 1558 * 615 / 1230;
  EXPECT_NEAR(stamp.shape()->width(), 383.68, 0.01);
  EXPECT_NEAR(stamp.shape()->height(), 400 * s, 1e-6);
  EXPECT_NEAR(stamp.shape()->x(), 1230 * s / 2, 1e-6);
  EXPECT_NEAR(stamp.shape()->y(), 400 * s / 2, 1e-6);
  const Rectangle box = stamp.getBounds(&stamp);
  EXPECT_NEAR(box.x, 0, 1e-6);
  EXPECT_NEAR(box.y, 0, 1e-6);
  EXPECT_EQ(stamp.userControlType(), "01");
  EXPECT_EQ(stamp.minDeg(), 0);
  EXPECT_EQ(stamp.maxDeg(), 360);
  EXPECT_EQ(stamp.minScale(), 0.5);
  EXPECT_EQ(stamp.maxScale(), 2);
}

TEST(LensStamp, DeleteAndOutsideZonesCountFromTheScreensBottomAndNeverWhileZoomed) {
  const double stageH = 1920 * 2, cs = 2;  // content scale 2
  struct Case {
    double centreY;  // stage pixels
    Rectangle box;   // container units
    bool zoom, outside, remove;
  };
  const Rectangle onPrint{0, 0, 100, 100};
  // Distances run from the stage bottom and are divided by the content scale: 3840 - 233 * 2 =
  // 3374 lies 233 units up, inside both zones. The last four rows keep the centre far from the
  // bottom, so the box decides; at y -100 with height 100 it still touches the print's edge and is
  // not outside.
  const Case cases[] = {
      {stageH - 233 * cs, onPrint, false, true, true},
      {stageH - 235 * cs, onPrint, false, true, false},   // between 300 and 234: outside only
      {stageH - 299 * cs, onPrint, false, true, false},
      {stageH - 301 * cs, onPrint, false, false, false},
      {stageH - 10 * cs, onPrint, true, false, false},    // zoomed: never
      {100, {0, 101, 100, 100}, false, true, false},      // top further down than it is tall
      {100, {0, -101, 100, 100}, false, true, false},     // wholly above the print
      {100, {0, -100, 100, 100}, false, false, false},
      {100, {0, 500, 100, 100}, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "centre " << c.centreY << " box y " << c.box.y << " zoom " << c.zoom);
    EXPECT_EQ(CollaborationStamp::isOutside(c.box, c.centreY, stageH, cs, c.zoom), c.outside);
    EXPECT_EQ(CollaborationStamp::inDeleteZone(c.centreY, stageH, cs, c.zoom), c.remove);
  }
}

TEST(LensStamp, FreeRulePullsScaleAndTurnIntoTheLimitsAboutThePinchCentre) {
  Matrix m;
  m.scale(3, 3);
  m.rotate(-30 * std::numbers::pi / 180);
  m.translate(100, 50);
  const Point centre(300, 120);
  // Scale 3 falls to 2, and -30 degrees is clamped to 0 rather than wrapped round to 330.
  const Matrix fit = CollaborationStamp::limitTransform(m, 3, -30, centre, 0.5, 2, 0, 360);
  EXPECT_NEAR(std::hypot(fit.a, fit.b), 2, 1e-9);
  EXPECT_NEAR(std::atan2(fit.b, fit.a), 0, 1e-9);
  // The pinch centre stays where it was.
  const auto stay = [&](const Matrix& t, const Point& local) { return Point(t.a * local.x + t.c * local.y + t.tx, t.b * local.x + t.d * local.y + t.ty); };
  Matrix inv = m;
  inv.invert();
  // The inverse of the unlimited matrix turns the centre into the stamp's own coordinates; that
  // point sent through the fitted matrix must give (300, 120) again.
  const Point local = stay(inv, centre);
  const Point after = stay(fit, local);
  EXPECT_NEAR(after.x, centre.x, 1e-9);
  EXPECT_NEAR(after.y, centre.y, 1e-9);
  // Within the limits nothing moves; a small scale grows to the minimum.
  const Matrix same = CollaborationStamp::limitTransform(Matrix(1.5, 0, 0, 1.5, 4, 5), 1.5, 90, centre, 0.5, 2, 0, 360);
  EXPECT_EQ(same, Matrix(1.5, 0, 0, 1.5, 4, 5));
  const Matrix small = CollaborationStamp::limitTransform(Matrix(0.25, 0, 0, 0.25, 0, 0), 0.25, 0, centre, 0.5, 2, 0, 360);
  EXPECT_NEAR(small.a, 0.5, 1e-12);
}

TEST(LensStamp, LensRulesSnapToTheLensUnderTheBoxCentre) {
  // 486 is half of 972 and still belongs to the left lens. Just past it the result jumps to the
  // right lens's start, 943 * 972 / 1558 = 588.32.
  EXPECT_EQ(CollaborationStamp::lensX(486), 0);
  EXPECT_EQ(CollaborationStamp::lensX(-40), 0);
  EXPECT_NEAR(CollaborationStamp::lensX(486.01), 588.32, 0.01);
}

TEST(LensStamp, EveryStampThatMeetsAnotherIsBoxedOnce) {
  struct Case {
    std::vector<Rectangle> boxes;
    std::vector<int> marked;
  };
  const Case cases[] = {
      {{{0, 0, 100, 100}, {50, 50, 100, 100}}, {0, 1}},
      {{{0, 0, 100, 100}, {50, 50, 100, 100}, {400, 0, 50, 50}}, {0, 1}},
      {{{0, 0, 100, 100}, {50, 50, 100, 100}, {120, 120, 50, 50}}, {1, 0, 2}},
      {{{0, 0, 100, 100}, {200, 0, 100, 100}}, {}},
      {{{0, 0, 100, 100}}, {}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    // The order of the indices is not part of the contract, so both lists are sorted first; an
    // index listed twice would still fail. In the third case boxes 0 and 2 do not touch, but each
    // meets box 1, which must appear once despite its two partners.
    auto got = StampContainer::overlapMarks(c.boxes);
    std::sort(got.begin(), got.end());
    auto want = c.marked;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.boxes.size() << " boxes";
  }
}

}  // namespace
}  // namespace vesk::testing
