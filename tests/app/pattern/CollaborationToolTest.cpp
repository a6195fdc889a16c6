// The collaboration pattern tool on the real scene tree over the service's sets: which image
// serves which face, the copyright, the fitting rules, the sheet and its choices, both backs,
// OK and its mended cases.
#include "PatternFixture.h"

#include <fstream>

#include "app/display/custom/normal/collaboration/CollaborationContainer.h"
#include "app/display/custom/normal/collaboration/CollaborationPatternPanel.h"
#include "app/display/custom/normal/collaboration/CollaborationPatternTool.h"
#include "app/display/custom/normal/collaboration/IconButton.h"
#include "app/display/custom/DragFrame.h"

namespace vesk::testing {
namespace {

using display::custom::normal::collaboration::CollaborationPattern;
using display::custom::normal::collaboration::CollaborationPatternPanel;
using display::custom::normal::collaboration::CollaborationPatternTool;
using runtime::bitmap::BitmapData;
using runtime::geom::Matrix;
using runtime::geom::Point;
using Cast = casts::custom::normal::collaboration::CollaborationPatternCast;
using Phase = runtime::host::PointerInput::Phase;

// What the tests below share: the tool's button and live pattern, a way to choose from the sheet,
// a service with one broken image, and a plain rendering of a pattern. The canvas is a singleton
// that the base fixture resets before and after a test, so nothing drawn in one test reaches the
// next.
class CollaborationTool : public PatternFixture {
 protected:
  // Dereferences the cast without a check, so call it only while the collaboration scene exists;
  // cast() gives null when the scene is not there.
  std::shared_ptr<CollaborationPatternTool> button() { return cast<Cast>()->tool(); }
  // Asks the canvas anew at each call, because a choice in the sheet can put another pattern
  // there. A pointer taken before a choice may no longer be the one on show.
  std::shared_ptr<CollaborationPattern> live() { return CollaborationCanvas::getInstance()->pattern(); }

  // Chooses pattern i in the sheet as a customer does and waits for its images.
  void choose(int i) {
    // The two waits differ in purpose: the first lets the sheet open before it is looked up, the
    // second lets the images load and the sheet close. A failed ASSERT here returns from this
    // helper alone, so the calling test carries on.
    tapOn(button()->icon());
    step(1.2);
    auto panel = sheet<CollaborationPatternPanel>();
    ASSERT_TRUE(panel);
    tapOn(panel->icons().at(i));
    step(1.5);
  }

  // From the next call on, the service answers from a copy of its fixtures in which the
  // pattern's left image is missing.
  void breakLeftImage(const std::string& patternId, const std::string& key = "leftImageUrl") {
    namespace fs = std::filesystem;
    // Call this before the set is entered, as the tests do, so that its list is fetched from the
    // altered copy. The key names the field to break, so the same helper serves a missing
    // thumbnail.
    const fs::path source = fs::path(VESK_SOURCE_DIR) / "assets";
    const fs::path assets = dir_.path() / "broken_assets";
    fs::create_directories(assets);
    fs::copy(source / "service", assets / "service", fs::copy_options::recursive);
    // Links are enough for these two folders, which are only read; the service folder is a real
    // copy because its JSON is rewritten below and the source fixtures must stay as they are.
    fs::create_directory_symlink(source / "webcontents", assets / "webcontents");
    fs::create_directory_symlink(source / "models", assets / "models");
    Json sets = Json::parse(std::ifstream(assets / "service" / "collaboration.json"));
    // An id that matches no pattern changes nothing and raises no error; the test would then run
    // on intact fixtures.
    for (auto& p : sets["patterns"])
      if (p["patternId"] == patternId) p[key] = "asset:images/pattern_gone_left.png";
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the new service is built on it.
    std::ofstream(assets / "service" / "collaboration.json") << sets.dump(1);
    service::EmbeddedOrderServiceConfig config;
    config.storageDir = dir_.path() / "broken_service";
    config.assetsDir = assets;
    service_ = std::make_shared<service::EmbeddedOrderService>(config);
    customorder::ane::VESKCustomOrder::reset();
    external::sdk::VeskSdk::resetShared();
  }

  // What a pattern draws, in content units.
  static std::shared_ptr<BitmapData> drawn(const CollaborationPattern& p) {
    // One pixel stands for one content unit, so a content point can be read back with getPixel32
    // directly. The bitmap starts fully transparent, so a spot the pattern leaves bare does not
    // pass for an opaque colour.
    auto b = std::make_shared<BitmapData>(1080, 215, true, 0);
    b->draw(p, Matrix(), false);
    return b;
  }
};

TEST_F(CollaborationTool, EachPartDrawsItsImageAndItsTwinTheOtherFlipped) {
  enterSet("10000001");
  // Nothing has been chosen yet, so the index is -1; asking for it must still yield a pattern, and
  // one whose images are loaded.
  auto data = set()->getPatternAt(-1);
  ASSERT_TRUE(data && data->loaded());
  auto right = data->rightImageBitmapData(), left = data->leftImageBitmapData();
  // A content point where the two images differ.
  int px = -1, py = -1;
  // Walks a coarse grid and stops at the first usable point. The images are 1573 pixels wide for
  // 1080 units: x = 20 reads column 29, and its mirrored place, 1060, reads column 1543.
  for (int y = 20; y < 200 && px < 0; y += 9)
    for (int x = 20; x < 1060 && px < 0; x += 13) {
      const int ix = static_cast<int>(x * 1573.0 / 1080), iy = static_cast<int>(y * 1573.0 / 1080);
      const int mx = static_cast<int>((1080 - x) * 1573.0 / 1080);
      // The three differences keep a wrong drawing from passing: the wrong image, the wrong image
      // flipped, or a twin that repeats the right image unflipped. The gap of 60 is wider than the
      // tolerance of 40 used below, so a drawn pixel within 20 of the wrong colour still fails.
      if (!close(right->getPixel32(ix, iy), left->getPixel32(ix, iy), 60) &&
          !close(right->getPixel32(mx, iy), left->getPixel32(mx, iy), 60) &&
          !close(right->getPixel32(ix, iy), left->getPixel32(mx, iy), 60)) {
        px = x;
        py = y;
      }
    }
  // px stays -1 when no point qualifies; the samples below would then mean nothing.
  ASSERT_GE(px, 0);
  const int ix = static_cast<int>(px * 1573.0 / 1080), iy = static_cast<int>(py * 1573.0 / 1080);
  const int mx = static_cast<int>((1080 - px) * 1573.0 / 1080);
  struct Row {
    const char* part;
    bool right;
  };
  // The inner faces take the images the other way round: inner_left draws the right image. For a
  // "both" part the pattern itself is the outer right or the inner left face, and its twin covers
  // the opposite one.
  for (const Row row : {Row{"outer_right", true}, Row{"outer_both", true}, Row{"outer_left", false},
                        Row{"inner_right", false}, Row{"inner_left", true}, Row{"inner_both", true}}) {
    CollaborationPattern pattern(data, row.part);
    EXPECT_NEAR(pattern.drawnWidth(), 1080, 1e-9);
    const auto own = row.right ? right : left, other = row.right ? left : right;
    EXPECT_TRUE(close(drawn(pattern)->getPixel32(px, py), own->getPixel32(ix, iy), 40)) << row.part;
    // The twin is compared at mx rather than ix, because it shows the other image flipped: what it
    // draws at px comes from the column that lies as far from the opposite edge.
    auto mirror = pattern.createMirror();
    EXPECT_TRUE(mirror->mirror());
    EXPECT_TRUE(close(drawn(*mirror)->getPixel32(px, py), other->getPixel32(mx, iy), 40)) << row.part << " mirror";
  }
  // An unknown part must be refused, not quietly given one of the two images.
  EXPECT_THROW(CollaborationPattern(data, "none"), std::logic_error);
}

TEST_F(CollaborationTool, CopyrightShowsOnlyOnTheRightInnerFaceAndOnlyWhenLoaded) {
  enterSet("10000001", "inner_right");
  auto canvas = CollaborationCanvas::getInstance();
  ASSERT_TRUE(canvas->copyright());
  EXPECT_TRUE(canvas->copyright()->visible());
  EXPECT_EQ(canvas->getChildIndex(canvas->copyright()), canvas->numChildren() - 1) << "on top";
  ASSERT_TRUE(live());
  EXPECT_EQ(canvas->container(), canvas->containerFor("inner_right"));

  back();
  step(1.5);
  go("menu/part/index");
  custom_->setEditPart("inner_both");
  go("custom/collaboration_pattern", 3);
  ASSERT_TRUE(canvas->copyright());
  EXPECT_FALSE(canvas->copyright()->visible());
  EXPECT_EQ(canvas->container(), canvas->containerFor("inner_left"));
}

TEST_F(CollaborationTool, WithoutALoadedCopyrightNoneIsDrawn) {
  enterSet("10000002", "inner_right", false);
  EXPECT_FALSE(CollaborationCanvas::getInstance()->copyright());
  EXPECT_TRUE(live());
}

TEST_F(CollaborationTool, ReleaseFitsThePatternByItsRule) {
  enterSet("10000001", "outer_right");
  auto p = live();
  ASSERT_TRUE(p);
  // A want of -1 for x means the position is not checked for that row.
  struct Case {
    const char* type;
    double scale, x, rotation;
    double wantX, wantY, wantScale, wantRotation;
  };
  // The height comes from the loaded frame, so the expected y is computed. For the row scaled to
  // 0.9 the pattern is 972 wide, which leaves 1080 - 972 = 108 as the x that puts its right edge
  // on the border.
  const double h = custom_->displayPrintHeight();
  for (const Case c : {Case{"00", 1, 0, -80, -1, -1, 1, -45},                     // turn held to minDeg
                       Case{"00", 1, 0, 70, -1, -1, 1, 45},                       // and to maxDeg
                       Case{"00", 0.5, 0, -30, -1, -1, 0.8, -30},                 // scale held, turn kept
                       Case{"01", 1, 30, 0, 0, 0, 1, 0},                          // slides back to the left edge
                       Case{"01", 0.9, 0, 0, 108, h - h * 0.9, 0.9, 0},           // right and bottom edges aligned
                       Case{"02", 1.7, 200, 25, 0, 0, 1, 0},                      // always its first fit
                       Case{"03", 1, 50, 20, -1, -1, 1, 0},                       // stands upright
                       Case{"99", 1.3, 40, 10, 40, 0, 1.3, 10}}) {                // no fitting
    // Rule and limits are set on the pattern itself, so the rows do not depend on what the service
    // gives for this set.
    p->userControlType = c.type;
    p->minScale = 0.8;
    p->maxScale = 1.5;
    p->minDeg = -45;
    p->maxDeg = 45;
    // All rows share one pattern; without this reset a row would start from the scale, turn and
    // position of the one before.
    p->setTransformationMatrix(Matrix());
    p->setScale(c.scale);
    p->setRotation(c.rotation);
    p->setPosition(c.x, 0);
    auto target = p->fittingTarget();
    // No target at all is the expected answer here, so the want columns of this row are not read.
    if (std::string(c.type) == "99") {
      EXPECT_FALSE(target);
      continue;
    }
    ASSERT_TRUE(target) << c.type;
    // Scale and turn are read back from the first matrix column. For 0.8 at -30 degrees, a is
    // about 0.693 and b is -0.4, which gives a length of 0.8 and an angle of -30.
    const double k = std::sqrt(target->a * target->a + target->b * target->b);
    EXPECT_NEAR(k, c.wantScale, 1e-9) << c.type;
    EXPECT_NEAR(std::atan2(target->b, target->a) * 180 / M_PI, c.wantRotation, 1e-9) << c.type;
    if (c.wantX >= 0) {
      EXPECT_NEAR(target->tx, c.wantX, 1e-6) << c.type;
      EXPECT_NEAR(target->ty, c.wantY, 1e-6) << c.type;
    }
  }
}

TEST_F(CollaborationTool, TurnPastTheLimitComesBackAboutTheLastPinchCentre) {
  enterSet("10000001", "outer_right");
  auto canvas = CollaborationCanvas::getInstance();
  auto p = live();
  p->userControlType = "00";
  p->minDeg = -45;
  p->maxDeg = 45;
  p->minScale = 0.5;
  p->maxScale = 2;
  const Point c(540, 107);
  const double r = 90;
  // Keeps two fingers opposite each other, 90 units from c. At 0 degrees they stand at x 450 and
  // 630; at 60 degrees at 495 and 585. Their distance stays 180 and their centre stays put, so a
  // finished step changes the turn but neither scale nor place.
  auto fingers = [&](Phase phase, double degrees) {
    const double t = degrees * M_PI / 180;
    touchOn(*canvas, 0, phase, c.x - r * std::cos(t), c.y - r * std::sin(t));
    touchOn(*canvas, 1, phase, c.x + r * std::cos(t), c.y + r * std::sin(t));
  };
  fingers(Phase::Began, 0);
  EXPECT_TRUE(collaboration_->isTouching);
  EXPECT_TRUE(canvas->dragFrame()->visible());
  for (int d = 10; d <= 60; d += 10) fingers(Phase::Moved, d);
  // The limit of 45 does not hold the pattern while the fingers are down; it takes effect after
  // release.
  EXPECT_NEAR(p->rotation(), 60, 1e-6);
  const Matrix atRelease = p->transformationMatrix();
  // The point of the pattern that lies under the pinch centre at release. If the turn back goes
  // about that centre, the same point must still map to c afterwards; a turn about the origin
  // would carry it away.
  const Point local = atRelease.inverted().transformPoint(c);
  fingers(Phase::Ended, 60);
  EXPECT_FALSE(collaboration_->isTouching);
  EXPECT_FALSE(canvas->dragFrame()->visible());
  step(0.3);
  EXPECT_NEAR(p->rotation(), 45, 1e-6);
  const Point after = p->transformationMatrix().transformPoint(local);
  EXPECT_NEAR(after.x, c.x, 1e-3);
  EXPECT_NEAR(after.y, c.y, 1e-3);
}

TEST_F(CollaborationTool, SheetRingsTheChoiceAndAChoiceLetsThePreviousImagesGo) {
  enterSet("10000001", "outer_right");
  auto first = set()->getPatternAt(0), second = set()->getPatternAt(1);
  ASSERT_TRUE(first->loaded());
  tapOn(button()->icon());
  step(1.2);
  auto panel = sheet<CollaborationPatternPanel>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(custom_->panelShowing());
  ASSERT_EQ(panel->icons().size(), 3u);
  EXPECT_TRUE(panel->icons()[0]->ringed()) << "none chosen rings the first";
  EXPECT_NEAR(panel->icons()[1]->x(), 410, 1e-9);
  EXPECT_NEAR(panel->icons()[2]->y(), 145, 1e-9);
  tapOn(panel->icons()[1]);
  step(1.5);
  EXPECT_FALSE(sheet<CollaborationPatternPanel>());
  EXPECT_FALSE(custom_->panelShowing());
  EXPECT_EQ(set()->index(), 1);
  EXPECT_TRUE(second->loaded());
  EXPECT_FALSE(first->loaded()) << "the replaced pattern's images are released";
  ASSERT_TRUE(live());
  EXPECT_EQ(live()->data(), second);

  // The ringed one again: nothing reloads, the pattern goes back to its first fit.
  live()->setPosition(-40, 0);
  // The sheet is looked up afresh from here on, because the one held in panel was closed by the
  // first choice.
  tapOn(button()->icon());
  step(1.2);
  ASSERT_TRUE(sheet<CollaborationPatternPanel>());
  EXPECT_TRUE(sheet<CollaborationPatternPanel>()->icons()[1]->ringed());
  tapOn(sheet<CollaborationPatternPanel>()->icons()[1]);
  step(1.5);
  // Old and new choice are the same pattern here, so releasing the previous images must not drop
  // the ones in use.
  EXPECT_TRUE(second->loaded());
  EXPECT_NEAR(live()->x(), 0, 1e-9);
}

TEST_F(CollaborationTool, CancellingAFailedLoadKeepsThePatternOnShowAndItsImages) {
  breakLeftImage("P0002");
  enterSet("10000001", "outer_right");
  auto shown = live();
  ASSERT_TRUE(shown);
  auto first = shown->data();
  // The sheet is tapped by position, so the broken pattern's id is first turned into its index.
  int broken = -1;
  for (int i = 0; i < set()->getPatternLnegth(); ++i)
    if (set()->getPatternAt(i)->patternId() == "P0002") broken = i;
  ASSERT_GE(broken, 0);
  // The broken pattern must not be the one shown on entry, or the failure would come before any
  // choice is made.
  ASSERT_NE(set()->getPatternAt(broken), first);
  // Moved off its first fit, so that the later check for x = 0 can tell a rebuilt pattern from one
  // left untouched.
  shown->setPosition(-30, 0);
  choose(broken);
  step(1);
  ASSERT_TRUE(alert()->isShowing()) << "the retry alert";
  answer(false);  // "キャンセル"
  step(0.5);
  EXPECT_EQ(set()->index(), -1) << "the choice stays as it was";
  EXPECT_TRUE(first->loaded());
  EXPECT_FALSE(set()->getPatternAt(broken)->loaded());
  ASSERT_TRUE(live());
  EXPECT_EQ(live()->data(), first);
  EXPECT_NEAR(live()->x(), 0, 1e-9) << "rebuilt at its first fit";
}

// A thumbnail that cannot be loaded: cancel on its alert leaves the tool as its back does, for
// the screen it came from, with the overlay gone and the design untouched.
TEST_F(CollaborationTool, CancelOnAMissingThumbnailLeavesTheTool) {
  breakLeftImage("P0002", "thumbnailUrl");
  // Repeats the steps of enterSet up to the last one, where the scene is requested directly,
  // because this entry is expected to end in an alert.
  design("outer_both");
  bool rules = false, list = false, copyright = false;
  collaboration_->loadPatternStampValidation([&rules] { rules = true; }, "temple");
  step(0.3);
  collaboration_->loadPgGroupList([&list](const Json&) { list = true; });
  step(0.3);
  ASSERT_TRUE(rules && list);
  // Held locally so that the set can still be examined once the tool has been left.
  auto chosen = collaboration_->getPsGroupDataById("10000001");
  collaboration_->setTempPsGroupData(chosen);
  chosen->loadCopyright([&copyright] { copyright = true; });
  step(0.5);
  ASSERT_TRUE(copyright);
  Vesk::manager()->gotoScene("custom/collaboration_pattern");
  step(2);
  // This local hides the fixture's alert() for the rest of the test.
  auto alert = display::VeskAlert::getInstance();
  ASSERT_TRUE(Vesk::model().isAlertShowing);
  EXPECT_EQ(alert->titleField()->text(), VeskStr::getStringById("059"));
  EXPECT_EQ(alert->negativeLabelField()->text(), VeskStr::getStringById("018"));
  step(0.6);
  compositor_.compose();
  const auto b = alert->negativeArea()->getBounds(nullptr);
  tap(b.x + b.width / 2, b.y + b.height / 2);
  step(3);
  EXPECT_FALSE(Vesk::model().isAlertShowing);
  EXPECT_EQ(path(), "menu/part/index");
  EXPECT_FALSE(display::Loading::getInstance()->stage());
  EXPECT_EQ(chosen->getPatternLnegth(), 0);
  EXPECT_FALSE(collaboration_->selectedPsGroupData());
  EXPECT_FALSE(used()->has());
  EXPECT_FALSE(custom_->fixOuterLeftBitmapData);
  EXPECT_FALSE(custom_->fixOuterRightBitmapData);
}

TEST_F(CollaborationTool, BackHidesThePreviewFirstThenReturnsToTheSetList) {
  enterSet("10000001");
  choose(1);
  auto second = set()->getPatternAt(1);
  custom_->view3d()->show();
  ASSERT_TRUE(custom_->view3d()->isShowing());
  back();
  step(1);
  EXPECT_FALSE(custom_->view3d()->isShowing());
  EXPECT_EQ(custom_->state(), "standby");
  EXPECT_EQ(path(), "custom/collaboration_pattern");
  // Taken by reference, so that the entries land in the manager's own history. With the list below
  // the detail page, the second back must pass over the detail and end on the list.
  auto& history = Vesk::manager()->history();
  history.push_back("shopping/pattern_list");
  history.push_back("shopping/pattern_detail");
  back();
  step(1.5);
  EXPECT_EQ(path(), "shopping/pattern_list");
  EXPECT_EQ(set()->index(), -1);
  EXPECT_EQ(collaboration_->panelScrollY, 0);
  EXPECT_FALSE(used()->has());
  EXPECT_FALSE(collaboration_->selectedPsGroupData());
  EXPECT_FALSE(second->loaded()) << "leaving releases the set's images";
}

TEST_F(CollaborationTool, OkCommitsThePatternWhereItsFittingEndsAndMakesTheSetTheDesigns) {
  enterSet("10000001", "outer_right");
  choose(2);
  auto p = live();
  // Set after the choice, since choosing replaces the pattern and a rule set earlier would be on
  // the old one.
  p->userControlType = "02";  // always back to the first fit
  collaboration_->isTouching = true;
  ok();
  step(0.1);
  EXPECT_EQ(path(), "custom/collaboration_pattern") << "OK waits for the finger";
  collaboration_->isTouching = false;
  // Taken before OK, so that the comparison at the end does not depend on the data still holding
  // its images.
  auto image = p->data()->rightImageBitmapData();
  dragOn(*CollaborationCanvas::getInstance(), 500, 100, 700, 150);
  // No step comes between the release and this check, so the way back is still under way when OK
  // is pressed. That is the case under test: the commit must use the end of the fitting, not the
  // place reached so far.
  ASSERT_TRUE(p->fitting());
  ok();
  EXPECT_EQ(p->transformationMatrix(), Matrix()) << "committed at the fitting's end";
  step(2);
  EXPECT_EQ(path(), "menu/part/index");
  EXPECT_EQ(collaboration_->selectedPsGroupData(), set());
  EXPECT_EQ(set()->index(), -1);
  EXPECT_EQ(used()->toObject()["patterns"]["patternOuterRight"], Json::array({p->data()->patternId()}));
  // The part edited is outer_right, so the left face must stay without a pattern.
  EXPECT_EQ(used()->toObject()["patterns"]["patternOuterLeft"], Json::array());
  auto fix = custom_->fixOuterRightBitmapData;
  ASSERT_TRUE(fix);
  ASSERT_TRUE(image);
  // At the first fit, pixel (700, 150) of the committed face matches the same pixel of the image.
  // A commit at the dragged place would show another part of the motif there.
  EXPECT_TRUE(close(fix->getPixel32(700, 150), image->getPixel32(700, 150), 40));
}

TEST_F(CollaborationTool, ASetWithoutPatternsOpensEmptyAndItsOkKeepsTheDesignsSet) {
  // The design already has a set, which lets the last check tell "kept" from "cleared" and from
  // "replaced by the empty one".
  auto kept = std::make_shared<datas::custom::collaboration::PsGroupData>(Json{{"psGroupId", "10000002"}});
  collaboration_->setSelectedPsGroupData(kept);
  design("outer_both");
  auto empty = std::make_shared<datas::custom::collaboration::PsGroupData>(
      Json{{"psGroupId", "10000099"}, {"patternIds", Json::array()}});
  collaboration_->setTempPsGroupData(empty);
  go("custom/collaboration_pattern", 3);
  EXPECT_FALSE(display::Loading::getInstance()->stage()) << "the overlay went";
  EXPECT_EQ(empty->getPatternLnegth(), 0);
  EXPECT_FALSE(live());
  EXPECT_TRUE(button()->icon()->graphics().empty());
  // Opened by a direct call, as the icon has no graphics to tap on.
  button()->open();
  step(1.2);
  ASSERT_TRUE(sheet<CollaborationPatternPanel>());
  EXPECT_TRUE(sheet<CollaborationPatternPanel>()->icons().empty());
  sheet<CollaborationPatternPanel>()->close();
  step(1);
  // With no pattern OK still leads to the part index, but it logs the case and commits nothing.
  ok();
  step(2);
  EXPECT_EQ(path(), "menu/part/index");
  EXPECT_TRUE(logged(Cast::NO_PATTERN_LOG));
  EXPECT_FALSE(used()->has());
  EXPECT_EQ(collaboration_->selectedPsGroupData(), kept);
}

}  // namespace
}  // namespace vesk::testing
