// The lens pattern tool on the real scene tree over the service's lens sets: entry, finish,
// the fitting rules on the lens print, the sheet, reset and reflect, back, close, the part
// the image is chosen by, and a cancelled download.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "app/casts/custom/sunglass/pattern/PatternCast.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/datas/custom/collaboration/PatternData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/display/Loading.h"
#include "app/display/custom/DragFrame.h"
#include "app/display/custom/sunglass/SunglassCopyPanel.h"
#include "app/display/custom/sunglass/pattern/CollaborationPattern.h"
#include "app/display/custom/sunglass/pattern/PatternCanvasSprite.h"
#include "app/display/custom/sunglass/pattern/PatternContainer.h"
#include "app/display/custom/sunglass/pattern/PatternPanel.h"
#include "app/display/custom/sunglass/pattern/PatternTool.h"
#include "app/menu/MenuFixture.h"
#include "app/models/custom/normal/CollaborationBindings.h"
#include "app/scenes/custom/normal/ToolScene.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/display/Stage.h"
#include "support/ScriptRun.h"

namespace vesk::testing {
namespace {

using display::custom::sunglass::SunglassCopyPanel;
using display::custom::sunglass::pattern::CollaborationPattern;
using display::custom::sunglass::pattern::PatternCanvasSprite;
using display::custom::sunglass::pattern::PatternPanel;
using display::custom::sunglass::pattern::PatternTool;
using runtime::bitmap::BitmapData;
using runtime::geom::Matrix;
using Json = nlohmann::ordered_json;
using Phase = runtime::host::PointerInput::Phase;

// The set in work is the temporary one of the collaboration model; finish or close makes it the
// selected one. Tests compare the two to see whether something was taken over.
class LensPatternTest : public MenuFixture {
 protected:
  // The base fixture is built first, so its custom model is already there. Binding it to the
  // collaboration model here means the two are connected before a scene opens.
  LensPatternTest() {
    collaboration_ = Vesk::model().collaboration();
    models::custom::normal::CollaborationBindings::bind(collaboration_, custom_);
  }

  // The lens editor with the lens set in work (none for an empty id), then the tool.
  void enter(const std::string& id = "20000001") {
    // The order matters: the frame, the editor, then the rules and the list of sets, then the set
    // in work, and the tool last. The tool reads the set on entry, so one chosen later would not
    // be shown.
    loadFrame("sunglass", "TVA-22B-390", "100");
    go("sunglass_custom/index");
    bool rules = false, list = false;
    collaboration_->loadPatternStampValidation([&rules] { rules = true; }, "sunglass");
    collaboration_->loadPgGroupListForSunglass([&list](const Json&) { list = true; });
    step(0.3);
    // Both answers must have come within the 0.3 seconds, because the set is looked up by its id
    // in the list just fetched.
    ASSERT_TRUE(rules && list);
    if (!id.empty()) {
      ASSERT_TRUE(collaboration_->getPsGroupDataById(id)) << id;
      collaboration_->setTempPsGroupData(collaboration_->getPsGroupDataById(id));
    }
    go("sunglass_custom/pattern", 3);
    ASSERT_EQ(path(), "sunglass_custom/pattern");
  }

  std::shared_ptr<casts::custom::sunglass::pattern::PatternCast> cast() {
    auto scene = std::dynamic_pointer_cast<scenes::custom::normal::ToolScene>(
        Vesk::manager()->getSceneByPath("sunglass_custom/pattern"));
    return scene ? std::dynamic_pointer_cast<casts::custom::sunglass::pattern::PatternCast>(scene->cast()) : nullptr;
  }
  std::shared_ptr<PatternTool> bar() { return cast()->tool(); }
  std::shared_ptr<PatternCanvasSprite> canvas() { return PatternCanvasSprite::getInstance(); }
  // Null while no pattern is placed, which tests use to tell a chosen pattern from a placed one.
  std::shared_ptr<CollaborationPattern> live() { return canvas()->pattern(); }
  std::shared_ptr<datas::custom::collaboration::PsGroupData> set() { return collaboration_->tempPsGroupData(); }
  std::shared_ptr<BitmapData> layer() { return collaboration_->tempBitmapData(); }

  // Searches from the top child down, so of two sheets of the same type the one in front is found.
  // Null means that none is open.
  template <class T>
  std::shared_ptr<T> sheet() const {
    auto ui = Vesk::customUserInterfaceContainer();
    for (int i = ui->numChildren() - 1; i >= 0; --i)
      if (auto s = std::dynamic_pointer_cast<T>(ui->getChildAt(i))) return s;
    return nullptr;
  }

  // Pattern i chosen in the sheet as a customer does, its images waited for.
  void choose(int i) {
    // Goes through the real taps, so the picker, the sheet and the download are part of it. The
    // first wait lets the sheet slide in; the second covers its closing and the loading of the
    // images.
    tapOn(bar()->picker());
    step(1.2);
    auto panel = sheet<PatternPanel>();
    ASSERT_TRUE(panel);
    tapOn(panel->icons().at(i));
    step(1.5);
  }

  // The point is given in the target's own coordinates and converted to the stage. Advancing after
  // every event delivers it before the next one, so began, moved and ended are not merged.
  void touchOn(const runtime::display::DisplayObject& target, int id, Phase phase, double x, double y) {
    const auto p = target.localToGlobal({x, y});
    compositor_.pointer({id, phase, p.x, p.y, true});
    compositor_.advance();
  }

  // From the next call on, the service answers from a copy of its fixtures in which the lens
  // pattern's left image is missing.
  void breakLeftImage(const std::string& patternId) {
    namespace fs = std::filesystem;
    // The service folder alone is copied, since one file in it is changed. The large folders are
    // linked, and the fixtures themselves stay untouched for other tests.
    const fs::path source = fs::path(VESK_SOURCE_DIR) / "assets";
    const fs::path assets = dir_.path() / "broken_assets";
    fs::create_directories(assets);
    fs::copy(source / "service", assets / "service", fs::copy_options::recursive);
    fs::create_directory_symlink(source / "webcontents", assets / "webcontents");
    fs::create_directory_symlink(source / "models", assets / "models");
    Json sets = Json::parse(std::ifstream(assets / "service" / "collaboration.json"));
    for (auto& p : sets["sunglassesPatterns"])
      if (p["patternId"] == patternId) p["leftImageUrl"] = "asset:images/pattern_gone_left.png";
    std::ofstream(assets / "service" / "collaboration.json") << sets.dump(1);
    service::EmbeddedOrderServiceConfig config;
    // A storage folder of its own, so the new service does not share files with the one it
    // replaces.
    config.storageDir = dir_.path() / "broken_service";
    config.assetsDir = assets;
    service_ = std::make_shared<service::EmbeddedOrderService>(config);
    // Replacing the service is not enough: the extension and the shared SDK must be reset too, or
    // calls would still reach the old one. Hence this is called before enter().
    customorder::ane::VESKCustomOrder::reset();
    external::sdk::VeskSdk::resetShared();
  }

  static bool close(std::uint32_t a, std::uint32_t b, int tolerance = 30) {
    // Compares the four channels one by one, alpha included. The casts to int matter: 0x10 minus
    // 0x20 in unsigned arithmetic would wrap to a huge value.
    for (int shift : {0, 8, 16, 24})
      if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
        return false;
    return true;
  }
  // Looks at alpha alone, so an opaque black pixel counts as content.
  static bool empty(const BitmapData& b) { return b.getColorBoundsRect(0xFF000000, 0, false).width == 0; }

  void ok() { Vesk::model().dispatch("trigerd_ok"); }
  void back() { Vesk::model().dispatch("trigerd_back"); }
  std::string path() const { return Vesk::manager()->path(); }

  std::shared_ptr<models::custom::normal::CollaborationModel> collaboration_;
};

TEST_F(LensPatternTest, EntryShowsTheBackdropOnlyAndFinishAtOnceRecordsTheFirstPattern) {
  enter();
  // A mark in the committed print, at a place where finishing without a pattern must not change
  // it.
  custom_->getActiveFixData()->setPixel32(300, 200, 0xFF000000);
  EXPECT_FALSE(display::Loading::getInstance()->stage()) << "the overlay went";
  ASSERT_EQ(set()->getPatternLnegth(), 2);
  // Index -1 means that nothing is chosen yet. Asking for it gives the first pattern, which is why
  // the bar has a thumbnail on entry and finish has an id to record.
  EXPECT_EQ(set()->getPatternAt(-1)->patternId(), "SP0002");
  EXPECT_FALSE(live()) << "no pattern is placed on entry";
  // The bottom place in the container, so the bar and the margin are drawn over the pattern.
  EXPECT_EQ(Vesk::customContainer()->getChildIndex(canvas().get()), 0);
  EXPECT_TRUE(bar()->stage());
  EXPECT_FALSE(bar()->picker()->graphics().empty()) << "the first pattern's thumbnail";
  EXPECT_FALSE(canvas()->hasPatternInnerLeft());
  EXPECT_EQ(canvas()->patternInnerLeft()->parent(), canvas().get());

  ok();
  step(3);
  EXPECT_EQ(path(), "menu/part/index");
  // The id is recorded though no pattern was placed. What is recorded follows the choice in the
  // set, not what is on the canvas.
  EXPECT_EQ(collaboration_->usePsData()->patternLens(), std::vector<std::string>{"SP0002"});
  EXPECT_EQ(collaboration_->selectedPsGroupData(), set());
  EXPECT_EQ(set()->index(), -1);
  EXPECT_EQ(custom_->getActiveFixData()->getPixel32(300, 200), 0xFF000000u) << "committed without a pattern";
  // No pattern was placed, so finish must not draw the first one into the print just because its
  // id is recorded.
  EXPECT_EQ(custom_->getActiveFixData()->getPixel32(100, 100), 0u);
  // Leaving released the images and nothing more: the part index and saving get the set.
  EXPECT_TRUE(collaboration_->usePsData()->has());
  EXPECT_TRUE(collaboration_->tempPsGroupData());
  EXPECT_EQ(set()->getPatternLnegth(), 0) << "the records and their images went";
}

TEST_F(LensPatternTest, TheChosenPatternShowsOverThePrintUnderTheMarginAndTheBar) {
  enter();
  choose(0);
  ASSERT_TRUE(live());
  const auto& frame = compositor_.compose();
  // Writes the frame to a folder named by the environment variable, for looking at it by eye.
  // Without the variable nothing is written.
  if (const char* dir = std::getenv("VESK_TEST_SHOTS"))
    runtime::bitmap::PngCodec::writeFile(frame, std::filesystem::path(dir) / "lens_pattern.png");
  // Device pixels at content scale 0.5: the print from (27, 443), the pattern's top 96 rows.
  EXPECT_GT(pixelsNear(frame, 0xEC78A0, 60, 450, 220, 525, 40), 500) << "the pattern's dots on the left lens";
  EXPECT_GT(pixelsNear(frame, 0xEC78A0, 320, 450, 480, 525, 40), 500) << "and on the right lens";
  // The print is 486 device pixels wide from x 27, so the bridge, columns 615 to 942 of 1558, lies
  // at about 219 to 321. The strip measured keeps clear of both lens edges.
  EXPECT_LT(pixelsNear(frame, 0xEC78A0, 235, 450, 305, 525, 40), 20) << "the margin pales the bridge";
  // The pattern starts at y 443 and ends 96 rows lower, at 539, so this band begins just beneath
  // it.
  EXPECT_LT(pixelsNear(frame, 0xEC78A0, 60, 540, 220, 570, 40), 20) << "nothing below the pattern";
  EXPECT_GT(pixelsNear(frame, 0xEC78A0, 70, 855, 140, 925, 40), 300) << "the picker shows its thumbnail";
}

TEST_F(LensPatternTest, WithoutASetInWorkEntryWaitsForNothing) {
  // With no set there are no images to load. The loading overlay must still go away, and finish
  // must leave the records and the selected set empty.
  enter("");
  EXPECT_FALSE(display::Loading::getInstance()->stage());
  EXPECT_TRUE(bar()->stage()) << "the bar came";
  ok();
  step(3);
  EXPECT_EQ(path(), "menu/part/index");
  EXPECT_FALSE(collaboration_->usePsData()->has());
  EXPECT_FALSE(collaboration_->selectedPsGroupData());
}

TEST_F(LensPatternTest, APatternIsAsWideAsTheLensPrintAndAPartOutsideTheTemplesTakesInnerRight) {
  enter();
  auto data = set()->getPatternAt(0);
  choose(0);
  ASSERT_TRUE(data->loaded());
  auto left = data->leftImageBitmapData(), right = data->rightImageBitmapData();
  // The rows below tell the sides apart by this one pixel. If both images had the same colour
  // there, they would prove nothing.
  ASSERT_FALSE(close(left->getPixel32(3, 3), right->getPixel32(3, 3)));
  struct Row {
    const char* part;
    const char* shown;
    bool right;
  };
  // "none" and the empty part are not temple parts and fall back to "inner_right", which shows the
  // left image. Of these parts "outer_right" alone takes the right image.
  for (const Row row : {Row{"none", "inner_right", false}, Row{"", "inner_right", false},
                        Row{"outer_right", "outer_right", true}, Row{"outer_left", "outer_left", false}}) {
    custom_->setEditPart(row.part);
    std::shared_ptr<CollaborationPattern> p;
    // Built directly, without the canvas, so the choice of image is tested apart from placing it.
    // A part that is not known must not throw.
    ASSERT_NO_THROW(p = std::make_shared<CollaborationPattern>(data)) << row.part;
    EXPECT_EQ(p->editPart(), row.shown);
    // The width is that of the print on the canvas, whatever the size of the image.
    EXPECT_NEAR(p->drawnWidth(), 972, 1e-9);
    BitmapData drawn(972, 200, true, 0);
    // Drawn with the identity matrix, so pixel (3, 3) of the result is the pattern's own corner.
    drawn.draw(*p, Matrix(), false);
    EXPECT_TRUE(close(drawn.getPixel32(3, 3), (row.right ? right : left)->getPixel32(3, 3))) << row.part;
  }
  // Chosen with "none", the canvas places it.
  custom_->setEditPart("none");
  choose(1);
  ASSERT_TRUE(live());
  EXPECT_EQ(live()->editPart(), "inner_right");
}

TEST_F(LensPatternTest, ReleaseFitsThePatternByItsRuleOnTheLensPrint) {
  enter();
  choose(0);
  auto p = live();
  ASSERT_TRUE(p);
  // The print keeps its proportions on the canvas: 504 x 972 / 1558 is about 314.4.
  const double h = custom_->displayPrintHeight();
  const double ph = p->drawnHeight();
  ASSERT_NEAR(h, 504 * 972.0 / 1558, 1e-9);
  // A wanted x of -1 means that the position is not checked for this rule. The checks below skip
  // it for any negative value.
  struct Case {
    const char* type;
    double scale, x, rotation;
    double wantX, wantY, wantScale, wantRotation;
  };
  // In the second "01" row the scaled width is 972 x 0.9 = 874.8, so x becomes 97.2 and the right
  // edge meets 972. The y value puts the pattern's lower edge on that of the print.
  for (const Case c : {Case{"00", 3, 0, 0, -1, -1, 2, 0},                       // scale held to maxScale
                       Case{"00", 1, 0, 80, -1, -1, 1, 45},                      // turn held to maxDeg
                       Case{"00", 1, 0, -80, -1, -1, 1, -45},                    // and to minDeg
                       Case{"00", 0.2, 0, -20, -1, -1, 0.5, -20},                // minScale, turn kept
                       Case{"01", 1, 50, 0, 0, h - ph, 1, 0},                    // back to the left edge
                       Case{"01", 0.9, 0, 0, 972 - 972 * 0.9, h - ph * 0.9, 0.9, 0},  // right edge at 972
                       Case{"02", 1.7, 200, 25, 0, 0, 1, 0},                     // its first placement
                       Case{"03", 1, 50, 20, -1, -1, 1, 0}}) {                   // stands upright
    p->userControlType = c.type;
    // The limits are set on the placed pattern itself, so the cases do not depend on the values
    // that come with the fixture's pattern.
    p->minScale = 0.5;
    p->maxScale = 2;
    p->minDeg = -45;
    p->maxDeg = 45;
    // Starts from the identity, or the scale, turn and position of the case before would remain.
    // The position is set last.
    p->setTransformationMatrix(Matrix());
    p->setScale(c.scale);
    p->setRotation(c.rotation);
    p->setPosition(c.x, 0);
    // Gives the matrix that a release would ease to, without starting the ease, so the result can
    // be checked exactly and at once.
    auto target = p->fittingTarget();
    ASSERT_TRUE(target) << c.type;
    // In a matrix with scale k and turn t, a is k cos t and b is k sin t. The root of a² + b²
    // gives back k and atan2 gives t: for a turn of 45 degrees at scale 1, both are about 0.707.
    const double k = std::sqrt(target->a * target->a + target->b * target->b);
    EXPECT_NEAR(k, c.wantScale, 1e-9) << c.type << " " << c.scale;
    EXPECT_NEAR(std::atan2(target->b, target->a) * 180 / M_PI, c.wantRotation, 1e-9) << c.type;
    if (c.wantX >= 0) {
      EXPECT_NEAR(target->tx, c.wantX, 1e-6) << c.type << " " << c.scale;
      EXPECT_NEAR(target->ty, c.wantY, 1e-6) << c.type << " " << c.scale;
    }
  }
}

TEST_F(LensPatternTest, AReleasedPatternEasesIntoItsRuleAndATouchStopsTheEase) {
  enter();
  choose(0);
  auto p = live();
  // Scale 3 is over the limit of 2, so a release has something to correct. The full range of
  // angles keeps the turn out of it.
  p->userControlType = "00";
  p->minScale = 0.5;
  p->maxScale = 2;
  p->minDeg = -180;
  p->maxDeg = 180;
  p->setScale(3);
  auto c = canvas();
  // The drag frame and the touching flag last as long as the finger is down, and the ease starts
  // when it is lifted.
  touchOn(*c, 0, Phase::Began, 300, 100);
  EXPECT_TRUE(collaboration_->isTouching);
  EXPECT_TRUE(c->dragFrame()->visible());
  touchOn(*c, 0, Phase::Moved, 310, 100);
  touchOn(*c, 0, Phase::Ended, 310, 100);
  EXPECT_FALSE(collaboration_->isTouching);
  EXPECT_FALSE(c->dragFrame()->visible());
  ASSERT_TRUE(p->fitting());
  // A quarter of the 0.2 second ease, so the new touch catches the pattern somewhere between 3 and
  // 2.
  step(0.05);
  touchOn(*c, 0, Phase::Began, 310, 100);
  EXPECT_FALSE(p->fitting()) << "the new touch stops the ease";
  const double held = p->scaleX();
  EXPECT_GT(held, 2);
  EXPECT_LT(held, 3);
  // Twice the length of the ease: had it been merely paused, the scale would have changed by now.
  step(0.4);
  EXPECT_NEAR(p->scaleX(), held, 1e-9);
  // Lifting the finger starts the fitting again from the scale held, though the pattern was not
  // moved in between.
  touchOn(*c, 0, Phase::Ended, 310, 100);
  step(0.4);
  EXPECT_NEAR(p->scaleX(), 2, 1e-9) << "released again, it reaches its limit in 0.2 s";
}

TEST_F(LensPatternTest, ChoosingTheShownPatternAgainPlacesItAtTheOriginAndKeepsItsImages) {
  enter();
  choose(1);
  auto first = live();
  ASSERT_TRUE(first);
  EXPECT_EQ(set()->index(), 1);
  // Moved away from the origin first, so that its return there can be seen.
  first->setPosition(-40, 12);
  choose(1);
  ASSERT_TRUE(live());
  EXPECT_NE(live(), first) << "placed anew";
  EXPECT_EQ(live()->transformationMatrix(), Matrix());
  // Choosing the same pattern again must not release the images as if it were being replaced,
  // because the new one on the canvas uses the same record.
  EXPECT_TRUE(set()->getPatternAt(1)->loaded());
  // Another choice releases the one replaced.
  choose(0);
  EXPECT_EQ(live()->data(), set()->getPatternAt(0));
  // Images are kept for the pattern on show; the record of the replaced one stays in the set and
  // can be loaded again.
  EXPECT_FALSE(set()->getPatternAt(1)->loaded());
}

TEST_F(LensPatternTest, TheSheetMarksNoIconAndRemembersItsPlace) {
  enter();
  tapOn(bar()->picker());
  step(1.2);
  auto panel = sheet<PatternPanel>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(custom_->panelShowing());
  // Finishing now would leave the scene with the sheet still on top, so the event is ignored until
  // the sheet has closed.
  ok();
  step(0.2);
  EXPECT_EQ(path(), "sunglass_custom/pattern") << "finish waits while the sheet is open";
  ASSERT_EQ(panel->icons().size(), 2u);
  // Although getPatternAt(-1) gives the first pattern, its icon must not look chosen.
  for (auto& icon : panel->icons()) EXPECT_FALSE(icon->ringed());
  EXPECT_NEAR(panel->icons()[1]->x(), 410, 1e-9);
  tapOn(panel->icons()[1]);
  step(1.5);
  EXPECT_FALSE(custom_->panelShowing());
  EXPECT_NEAR(panel->icons()[1]->width(), 170, 1);
}

TEST_F(LensPatternTest, ReflectPutsThePatternInTheLensLayerAndResetKeepsIt) {
  enter();
  choose(0);
  ASSERT_TRUE(live());
  // Reflecting gives up the movable pattern, so the customer is asked first. The layer must stay
  // empty until the answer is yes.
  bar()->press(PatternTool::REFRECT);
  step(0.6);
  EXPECT_EQ(alert()->messageField()->text(), str("139"));
  answer(false);
  EXPECT_FALSE(sheet<SunglassCopyPanel>()) << "no opens nothing";
  EXPECT_TRUE(empty(*layer()));

  bar()->press(PatternTool::REFRECT);
  step(0.6);
  answer(true);
  auto panel = sheet<SunglassCopyPanel>();
  ASSERT_TRUE(panel);
  step(0.5);
  tapOn(panel->button(SunglassCopyPanel::COPY_TO_RIGHT));
  step(1);
  EXPECT_FALSE(sheet<SunglassCopyPanel>());
  // The yes drew the pattern into the layer and took it off the canvas. Were it still there,
  // finish would draw it a second time.
  EXPECT_FALSE(live()) << "the pattern lives only in the layer now";
  auto image = set()->getPatternAt(0)->leftImageBitmapData();  // inner_right shows the left image
  EXPECT_TRUE(close(layer()->getPixel32(3, 3), image->getPixel32(3, 3))) << "the pattern landed in the layer";
  // The right lens starts at column 943, so the copy of pixel 3 is at 946. It must be equal and
  // not merely close, since copying does not resample.
  EXPECT_EQ(layer()->getPixel32(943 + 3, 3), layer()->getPixel32(3, 3)) << "and was copied to the right lens";
  // There are three bitmaps: the layer, the working print on show and the committed print. Reflect
  // reaches the first two; the third waits for finish or close.
  EXPECT_EQ(custom_->sunglassBitmapData()->getPixel32(3, 3), layer()->getPixel32(3, 3)) << "shown in the working print";
  EXPECT_EQ(custom_->getActiveFixData()->getPixel32(3, 3), 0u) << "not committed yet";

  choose(1);
  ASSERT_TRUE(live());
  const std::string second = live()->data()->patternId();
  // Reset takes the placed pattern off the canvas. It leaves the index and whatever reflect has
  // already put in the layer.
  bar()->press(PatternTool::RESET);
  EXPECT_FALSE(live());
  EXPECT_EQ(set()->index(), 1) << "reset keeps the choice";
  EXPECT_FALSE(empty(*layer())) << "and the layer";
  ok();
  step(3);
  EXPECT_EQ(path(), "menu/part/index");
  EXPECT_TRUE(close(custom_->getActiveFixData()->getPixel32(943 + 3, 3), image->getPixel32(3, 3)))
      << "finish commits what reflect put in the layer";
  EXPECT_TRUE(empty(*layer()));
  // The layer holds pixels of the first pattern, but the choice is still the second, and that is
  // the id recorded.
  EXPECT_EQ(collaboration_->usePsData()->patternLens(), std::vector<std::string>{second});
}

TEST_F(LensPatternTest, BackAnsweredNoKeepsTheChoiceSoFinishRecordsThePlacedPattern) {
  enter();
  choose(1);
  auto placed = live();
  const std::string id = placed->data()->patternId();
  // The no must have no side effect: clearing the choice when the question opens, and not at the
  // yes, would make finish record the first pattern instead.
  back();
  step(0.6);
  EXPECT_EQ(alert()->messageField()->text(), str("137"));
  answer(false);
  EXPECT_EQ(path(), "sunglass_custom/pattern");
  EXPECT_EQ(live(), placed);
  EXPECT_EQ(set()->index(), 1);
  ok();
  step(3);
  EXPECT_EQ(collaboration_->usePsData()->patternLens(), std::vector<std::string>{id});
}

TEST_F(LensPatternTest, BackAnsweredYesResetsTheChoiceAndLeavesWithTheModelKept) {
  enter();
  // A selected set other than the one in work, and a stamp record, so that it shows if leaving
  // clears or overwrites either.
  auto committed = std::make_shared<datas::custom::collaboration::PsGroupData>(Json{{"psGroupId", "20000002"}});
  collaboration_->setSelectedPsGroupData(committed);
  collaboration_->usePsData()->addCollaborationStampForSunglass("S0004");
  choose(1);
  // Held beyond the scene, so that its images can be checked after leaving.
  auto chosen = set()->getPatternAt(1);
  ASSERT_TRUE(chosen->loaded());
  auto& history = Vesk::manager()->history();
  // The front of the history is where back leads, so the path checked below is the one put here.
  history.insert(history.begin(), "sunglass_title");
  back();
  step(0.6);
  answer(true);
  step(3);
  EXPECT_EQ(path(), "sunglass_title");
  EXPECT_EQ(set()->index(), -1);
  EXPECT_EQ(collaboration_->panelScrollY, 0);
  // Back drops the choice of this visit and the sheet's scroll place. What was selected or
  // recorded earlier belongs to the whole design and must survive.
  EXPECT_EQ(collaboration_->selectedPsGroupData(), committed) << "leaving clears nothing of the model";
  EXPECT_TRUE(collaboration_->usePsData()->has());
  EXPECT_FALSE(chosen->loaded()) << "only the images go";
}

TEST_F(LensPatternTest, CloseCommitsRecordsAndSelectsLikeFinishThenReturnsToTheToolMenu) {
  enter();
  choose(0);
  // The image and the id are taken before closing, because leaving the tool releases the set's
  // records and images.
  auto image = live()->data()->leftImageBitmapData();
  const std::string id = live()->data()->patternId();
  bar()->press(PatternTool::CLOSE);
  step(3);
  EXPECT_EQ(path(), "sunglass_custom/index");
  EXPECT_TRUE(close(custom_->getActiveFixData()->getPixel32(3, 3), image->getPixel32(3, 3)));
  EXPECT_EQ(collaboration_->usePsData()->patternLens(), std::vector<std::string>{id});
  EXPECT_EQ(collaboration_->selectedPsGroupData(), set());
  EXPECT_EQ(set()->index(), -1);
  // The committed print now has the pattern, so the layer must be empty or it would be committed
  // once more.
  EXPECT_TRUE(empty(*layer()));
}

TEST_F(LensPatternTest, ACancelledDownloadKeepsThePlacedPatternItsImagesAndTheChoice) {
  // Must come before enter(), which fetches the list of sets that names the missing image.
  breakLeftImage("SP0001");
  enter();
  int broken = -1;
  // Found by its id, so the test does not depend on the order in which the service lists the
  // patterns.
  for (int i = 0; i < set()->getPatternLnegth(); ++i)
    if (set()->getPatternAt(i)->patternId() == "SP0001") broken = i;
  ASSERT_GE(broken, 0);
  // Relies on the set having two patterns: if the broken one is 0 the good one is 1, and the other
  // way round.
  const int good = 1 - broken;
  choose(good);
  auto shown = live();
  ASSERT_TRUE(shown);
  // An offset that a pattern placed anew would not have, so the check below can tell a kept
  // pattern from a rebuilt one.
  shown->setPosition(-30, 0);
  choose(broken);
  step(1);
  ASSERT_TRUE(alert()->isShowing()) << "the retry alert";
  // No gives up the download. The old pattern must not have been removed before the new images
  // arrived, or there would be nothing to return to.
  answer(false);
  step(0.5);
  EXPECT_EQ(live(), shown);
  EXPECT_NEAR(live()->x(), -30, 1e-9);
  EXPECT_TRUE(set()->getPatternAt(good)->loaded());
  // The choice moved on when the icon was tapped and must come back. Left on the broken pattern,
  // finish would record an id that is not the one in the print.
  EXPECT_EQ(set()->index(), good) << "the choice matches the pattern on show";
  ok();
  step(3);
  EXPECT_EQ(collaboration_->usePsData()->patternLens(), std::vector<std::string>{"SP0002"});
}

}  // namespace
}  // namespace vesk::testing
