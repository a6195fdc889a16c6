// One collaboration set: its window, price, restriction codes, order objects and where its
// copyright image lands on the right inner print.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/datas/custom/collaboration/PsGroupData.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/AppGlobalsFixture.h"

namespace vesk::testing {
namespace {

using datas::custom::collaboration::PsGroupData;
using Json = nlohmann::ordered_json;
using runtime::core::IsoTime;

// A fixed clock handed to each PsGroupData in this file, so window and novelty results do not
// drift with the day the tests run.
const IsoTime::TimePoint kNow = *IsoTime::parse("2026-06-01T00:00:00Z");

Json group(const std::string& start, const std::string& end) {
  return Json{{"psGroupId", "10000001"}, {"publicStaDate", start}, {"publicEndDate", end}};
}

// Both ends of the window are exclusive: a set that starts or ends exactly at kNow is disabled,
// while one ending a millisecond later is enabled. Novelty is strict as well. A start at 02:24 on
// 27 May is 4 days 21.6 hours before kNow, or 4.9 days, and counts as new; exactly 5.0 days does
// not. A set that is not enabled is not new either, as the row without an end date shows with its
// one-day-old start.
TEST(PsGroupDataTest, WindowAndNoveltyAreJudgedInMilliseconds) {
  struct Case {
    const char* what;
    Json object;
    bool enabled, isNew;
  };
  // The offset row starts at 2026-05-31T00:00:00Z once converted, one day before kNow. The 2999
  // row guards the time type: a signed 64-bit count of nanoseconds since 1970 runs out in 2262, so
  // such a date would wrap and close the window. Missing, unreadable or non-string dates must
  // disable the set without throwing.
  const Case cases[] = {
      {"4.9 days old", group("2026-05-27T02:24:00Z", "2099-01-01T00:00:00Z"), true, true},
      {"5.0 days old", group("2026-05-27T00:00:00Z", "2099-01-01T00:00:00Z"), true, false},
      {"ends now", group("2026-01-01T00:00:00Z", "2026-06-01T00:00:00Z"), false, false},
      {"ends a millisecond later", group("2026-01-01T00:00:00Z", "2026-06-01T00:00:00.001Z"), true, false},
      {"starts now", group("2026-06-01T00:00:00Z", "2099-01-01T00:00:00Z"), false, false},
      {"ends in 2999, past the nanosecond clock", group("2000-01-01T00:00:00Z", "2999-12-31T23:59:59Z"), true, false},
      {"an offset", group("2026-05-31T09:00:00+09:00", "2099-01-01T00:00:00+09:00"), true, true},
      {"no end", Json{{"publicStaDate", "2026-05-31T00:00:00Z"}}, false, false},
      {"unreadable start", group("yesterday", "2099-01-01T00:00:00Z"), false, false},
      {"a number for a date", Json{{"publicStaDate", 1}, {"publicEndDate", "2099-01-01T00:00:00Z"}}, false, false},
  };
  for (const auto& c : cases) {
    PsGroupData g(c.object, kNow);
    EXPECT_EQ(g.enabled(), c.enabled) << c.what;
    EXPECT_EQ(g.isNew(), c.isNew) << c.what;
  }
}

TEST(PsGroupDataTest, PriceRestrictionsAndOrderObjects) {
  // A price loses its fraction (216.9 gives 216), a negative one becomes 0, one too large for 32
  // bits stops at 4294967295, and a numeric string is not parsed but read as 0.
  for (const auto& [price, read] : std::vector<std::pair<Json, std::uint32_t>>{
           {216.9, 216}, {1080, 1080}, {-1, 0}, {-0.5, 0}, {Json("300"), 0}, {Json(), 0}, {1e12, 4294967295u}}) {
    Json o{{"psGroupId", "1"}};
    // The null entry is left out of the object, so that row covers an absent key rather than an
    // explicit null.
    if (!price.is_null()) o["price"] = price;
    EXPECT_EQ(PsGroupData(o, kNow).price(), read) << price.dump();
  }
  EXPECT_EQ(PsGroupData(Json{{"psGroupId", "1"}}, kNow).price(), 0u);

  struct Case {
    Json patterns, stamps;
    bool patternTool, stampTool, share, refrect, layer, patternEffect, stampEffect;
  };
  // The two lists match codes differently. Stamp codes are accepted as a number or with or without
  // the leading zero (2, "5", "04"), but pattern code 2 takes effect only as the string "02"; 2
  // and "2" leave the pattern tool on. Code "04" in either list turns sharing off. The last row
  // mixes several codes to show that they add up and that the unknown "99" does not disturb the
  // others.
  const Case cases[] = {
      {Json::array(), Json::array({2}), true, false, true, true, true, true, true},
      {Json::array(), Json::array({"5"}), true, true, true, false, true, true, true},
      {Json::array({2}), Json::array(), true, true, true, true, true, true, true},
      {Json::array({"02"}), Json::array(), false, true, true, true, true, true, true},
      {Json::array({"2"}), Json::array(), true, true, true, true, true, true, true},
      {Json::array(), Json::array({"04"}), true, true, false, true, true, true, true},
      {Json::array({"04"}), Json::array(), true, true, false, true, true, true, true},
      {Json::array({"03", "99"}), Json::array({6, "3"}), true, true, true, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.patterns.dump() + " " + c.stamps.dump());
    PsGroupData g(Json{{"psGroupId", "1"}, {"patternRestrictions", c.patterns}, {"stampRestrictions", c.stamps}}, kNow);
    EXPECT_EQ(g.patternToolEnabled(), c.patternTool);
    EXPECT_EQ(g.stampToolEnabled(), c.stampTool);
    EXPECT_EQ(g.shareEnabled(), c.share);
    EXPECT_EQ(g.stampRefrectEnabled(), c.refrect);
    EXPECT_EQ(g.stampLayerEnabled(), c.layer);
    EXPECT_EQ(g.patternEffectEnabled(), c.patternEffect);
    EXPECT_EQ(g.stampEffectEnabled(), c.stampEffect);
  }

  // Here "patterns" is a plain count, so hasPattern() is true although no pattern list was loaded.
  // The start date one day before kNow is what makes isNew true in the expected object.
  PsGroupData g(Json{{"psGroupId", "10000001"}, {"name", "N"}, {"contentBy", "C"}, {"thumbnailUrl", "T"},
                     {"price", 540.9}, {"patternRestrictions", {"02"}}, {"patterns", 3}, {"royaltyFlag", 1},
                     {"publicStaDate", "2026-05-31T00:00:00Z"}, {"publicEndDate", "2099-01-01T00:00:00Z"}},
                kNow);
  EXPECT_EQ(g.toObject(), Json::parse(R"({"psGroupId": "10000001", "name": "N", "contentBy": "C",
      "thumbnailUrl": "T", "price": 540, "isNew": true, "patternToolEnabled": false, "stampToolEnabled": true})"));
  EXPECT_EQ(g.toSdkObject(), Json::parse(R"({"psGroupId": "10000001", "psGroupPrice": 540, "usePatternStamp": {}})"));
  EXPECT_EQ(PsGroupData::createVeskOriginalObject(),
            Json::parse(R"({"psGroupId": "00000000", "psGroupPrice": 0, "usePatternStamp": {}})"));
  EXPECT_TRUE(g.hasPattern());
  EXPECT_TRUE(g.royaltyFlag());
  // A set that was not given a place in a list reports index -1, and lookups with a negative index
  // or into an empty stamp list return nothing instead of reading out of bounds.
  EXPECT_EQ(g.index(), -1);
  EXPECT_FALSE(g.getPatternAt(-1));
  EXPECT_FALSE(g.getStampAt(0));
}

class CopyrightMatrixTest : public AppGlobalsFixture {
 protected:
  CopyrightMatrixTest() : AppGlobalsFixture(540, 960, false, "") {}

  std::shared_ptr<PsGroupData> loaded(int w, int h) {
    const auto file = dir_.path() / ("copyright_" + std::to_string(w) + ".png");
    runtime::bitmap::PngCodec::writeFile(runtime::bitmap::BitmapData(w, h, true, 0xFF000000), file);
    auto g = std::make_shared<PsGroupData>(Json{{"psGroupId", "10000001"}, {"copyrightUrl", file.string()}}, kNow);
    bool done = false;
    g->loadCopyright([&done] { done = true; });
    frames(30);
    EXPECT_TRUE(done);
    return g;
  }
};

TEST_F(CopyrightMatrixTest, TheImagesRightMiddleLandsOnTheAnchorTurnedByPrintArea) {
  struct Case {
    int w, h;
    const char* area;
    double degrees, x, y;
  };
  // The angle depends on the image width as well as the print area: on "001" a 600 wide image
  // turns 31 degrees and a 500 wide one 30. An empty or unknown area still yields a matrix, with
  // no turn and the anchor at the origin.
  const Case cases[] = {{600, 100, "001", 31, 1516, 279}, {500, 100, "001", 30, 1516, 279},
                        {600, 100, "002", 27, 1528, 221}, {500, 100, "003", 27, 1528, 224},
                        {500, 100, "", 0, 0, 0},          {501, 101, "004", 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " on \"" + c.area + "\"");
    auto g = loaded(c.w, c.h);
    ASSERT_TRUE(g->copyrightBitmapData());
    const auto m = g->getCopyrightMatrix(c.area);
    ASSERT_TRUE(m);
    // -h shifted right by one bit: -50 for 100, -51 for 101.
    const double half = c.h % 2 ? (c.h + 1) / 2 : c.h / 2;
    // The middle of the image's right edge must land exactly on the anchor, whatever the angle and
    // scale.
    const auto anchor = m->transformPoint({static_cast<double>(c.w), half});
    EXPECT_NEAR(anchor.x, c.x, 1e-9);
    EXPECT_NEAR(anchor.y, c.y, 1e-9);
    // The top-left corner: 0.45 of the image to the left and up, turned clockwise.
    const double r = c.degrees * M_PI / 180, dx = -c.w * 0.45, dy = -half * 0.45;
    // For 600x100 on "001", dx is -270 and dy is -22.5; turned by 31 degrees and added to (1516,
    // 279) that puts the corner near (1296.15, 120.65). With the anchor this second point pins
    // position, angle and scale.
    const auto corner = m->transformPoint({0, 0});
    EXPECT_NEAR(corner.x, c.x + dx * std::cos(r) - dy * std::sin(r), 1e-9);
    EXPECT_NEAR(corner.y, c.y + dx * std::sin(r) + dy * std::cos(r), 1e-9);
  }
}

}  // namespace
}  // namespace vesk::testing
