// The lens stamp tool over the real service's lens sets: placing from the sheet, committing
// and recording, the refusals of a set that forbids stacking, reset, reflect, back, the
// sheet's kept place and an entry whose stamp list fails.
#include <gtest/gtest.h>

#include "app/casts/custom/sunglass/stamp/StampCast.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/StampData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/display/Loading.h"
#include "app/display/custom/CustomPreviewButton.h"
#include "app/display/custom/sunglass/SunglassCopyPanel.h"
#include "app/display/custom/sunglass/stamp/CollaborationStamp.h"
#include "app/display/custom/sunglass/stamp/StampCanvasSprite.h"
#include "app/display/custom/sunglass/stamp/StampContainer.h"
#include "app/display/custom/sunglass/stamp/StampPanel.h"
#include "app/display/custom/sunglass/stamp/StampTool.h"
#include "app/menu/MenuFixture.h"
#include "app/models/custom/normal/CollaborationBindings.h"
#include "app/scenes/custom/CustomCast.h"
#include "app/scenes/custom/CustomScene.h"
#include "app/scenes/custom/normal/ToolScene.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/display/Stage.h"
#include "runtime/services/Files.h"

namespace vesk::testing {
namespace {

using display::custom::sunglass::SunglassCopyPanel;
using display::custom::sunglass::stamp::StampCanvasSprite;
using display::custom::sunglass::stamp::StampPanel;
using display::custom::sunglass::stamp::StampTool;
using Json = nlohmann::ordered_json;

// Fixture for the stamp tool. The canvas is a single shared instance that outlives a test, so it
// is emptied on both sides of each test, together with its list of used stamp ids; otherwise
// stamps of one test would be counted in the next.
class LensStampToolTest : public MenuFixture {
 protected:
  LensStampToolTest() {
    collaboration_ = Vesk::model().collaboration();
    // Binds the collaboration model to the custom model of this test before a scene opens, so that
    // the tool's work reaches custom_.
    models::custom::normal::CollaborationBindings::bind(collaboration_, custom_);
    canvas()->clear();
    canvas()->clearUsePatterns();
  }
  ~LensStampToolTest() override {
    // The canvas is also taken off its parent here, so the shared instance does not stay attached
    // to a container of the finished test.
    canvas()->removeFromParent();
    canvas()->clear();
    canvas()->clearUsePatterns();
  }

  static std::shared_ptr<StampCanvasSprite> canvas() { return StampCanvasSprite::getInstance(); }

  // A lens frame, the lens rules and sets from the service, the set in work, then the tool.
  void enter(const std::string& id) {
    // The order matters: the frame comes first, then the rules, then the sets, and the chosen set
    // must be the one in work before the tool opens, since the tool reads its stamps from there.
    loadFrame("sunglass", "TVA-22B-390", "100");
    bool rules = false, list = false;
    collaboration_->loadPatternStampValidation([&rules] { rules = true; }, "sunglass");
    step(0.3);
    collaboration_->loadPgGroupListForSunglass([&list](const Json&) { list = true; });
    step(0.3);
    // A fatal assertion in a helper ends only the helper, not the calling test, so a failed load
    // shows up again in the test's own checks.
    ASSERT_TRUE(rules && list);
    auto set = collaboration_->getPsGroupDataById(id);
    ASSERT_TRUE(set) << id;
    collaboration_->setTempPsGroupData(set);
    go("sunglass_custom/index");
    go("sunglass_custom/stamp", 3);
    ASSERT_EQ(path(), "sunglass_custom/stamp");
  }

  std::string path() { return Vesk::manager()->path(); }

  // Gives null when the scene at that path is not a tool scene or holds another cast. bar() uses
  // the result unchecked, so call it after enter().
  std::shared_ptr<casts::custom::sunglass::stamp::StampCast> cast() {
    auto scene = std::dynamic_pointer_cast<scenes::custom::normal::ToolScene>(
        Vesk::manager()->getSceneByPath("sunglass_custom/stamp"));
    return scene ? std::dynamic_pointer_cast<casts::custom::sunglass::stamp::StampCast>(scene->cast()) : nullptr;
  }
  std::shared_ptr<StampTool> bar() { return cast()->tool(); }

  template <class T>
  std::shared_ptr<T> sheet() const {
    // Searches from the last child down, so the topmost sheet of type T is found first; null means
    // that none is open, which the refusal checks rely on.
    auto ui = Vesk::customUserInterfaceContainer();
    for (int i = ui->numChildren() - 1; i >= 0; --i)
      if (auto s = std::dynamic_pointer_cast<T>(ui->getChildAt(i))) return s;
    return nullptr;
  }

  // The sheet opened from the bar's picker and stamp i chosen in it, its image loaded.
  void choose(int i) {
    // The waits let the sheet come in and, after the tap, let it close and the stamp land on the
    // canvas. The index i counts icons in the sheet, in the set's order, and at() throws if it is
    // out of range.
    tapOn(bar()->button(StampTool::PICKER));
    step(1);
    auto panel = sheet<StampPanel>();
    ASSERT_TRUE(panel);
    tapOn(panel->iconSprites().at(i));
    step(1.5);
  }

  void shot(const std::string& name) {
    // Writes a picture only when VESK_TEST_SHOTS names a folder; in a normal run this does nothing
    // and no check depends on it.
    if (const char* dir = std::getenv("VESK_TEST_SHOTS"))
      runtime::bitmap::PngCodec::writeFile(compositor_.compose(), std::filesystem::path(dir) / (name + ".png"));
  }

  // Reads as empty while no alert is up, so a message left over from an earlier alert cannot
  // satisfy a check.
  std::string alertMessage() { return alert()->isShowing() ? alert()->messageField()->text() : ""; }
  // These are the committed ids. The ids of stamps still being worked on are in
  // canvas()->getUsePatterns() and reach this list on a commit.
  std::vector<std::string> stampLens() { return collaboration_->usePsData()->stampLens(); }

  // Takes an ARGB value and allows some loss from scaling: 0xFFE02020 passes with red 224 and the
  // others at 32, while an empty pixel fails on its alpha.
  static bool reddish(std::uint32_t argb) {
    const int a = argb >> 24, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return a > 0xF0 && r > 180 && g < 90 && b < 90;
  }

  std::shared_ptr<models::custom::normal::CollaborationModel> collaboration_;
};

TEST_F(LensStampToolTest, TheRedStarOfSet20000001LiesOnTheLeftLensIsRecordedSavedAndReopened) {
  enter("20000001");
  EXPECT_EQ(canvas()->parent(), static_cast<runtime::display::DisplayObjectContainer*>(Vesk::customContainer().get()));
  // Index 0 puts the canvas beneath the container's other children.
  EXPECT_EQ(Vesk::customContainer()->getChildIndex(canvas().get()), 0);
  EXPECT_FALSE(display::Loading::getInstance()->parent()) << "the loading overlay went once the list was there";
  EXPECT_EQ(bar()->x(), Vesk::stageWidth() / 2);
  EXPECT_EQ(bar()->y(), Vesk::stageHeight() - 75);
  EXPECT_EQ(cast()->dust()->y(), Vesk::stageHeight() + 225);
  EXPECT_EQ(canvas()->container()->numChildren(), 0) << "nothing is placed on entry";
  custom_->view3d()->dispatch("view3d_show_animation_start");
  EXPECT_FALSE(bar()->visible()) << "the bar makes way for the 3D preview";
  custom_->view3d()->dispatch("view3d_hide_animation_complete");
  EXPECT_TRUE(bar()->visible());
  ASSERT_EQ(collaboration_->tempPsGroupData()->getStampAt(0)->stampId(), "S0003") << "newest first";

  shot("lens_stamp_entry");
  choose(0);
  ASSERT_EQ(canvas()->container()->numChildren(), 1);
  EXPECT_EQ(canvas()->getUsePatterns(), (std::vector<std::string>{"S0003"}));
  shot("lens_stamp_placed");
  tapOn(bar()->button(StampTool::CLOSE));
  step(2);
  EXPECT_EQ(path(), "sunglass_custom/index");
  const auto& fix = custom_->fixSunglassBitmapData;
  ASSERT_TRUE(fix);
  // A lens is 615 print pixels wide, so x 307 is the middle of the left one. The right lens starts
  // at 943 and ends at 943 + 615 = 1558, the print's full width, so 943 + 307 is its middle.
  EXPECT_TRUE(reddish(fix->getPixel32(307, 300))) << std::hex << fix->getPixel32(307, 300);
  EXPECT_EQ(fix->getPixel32(943 + 307, 300), 0u) << "the right lens stays empty";
  ASSERT_TRUE(collaboration_->selectedPsGroupData());
  EXPECT_EQ(collaboration_->selectedPsGroupData()->psGroupId(), "20000001");
  EXPECT_EQ(stampLens(), (std::vector<std::string>{"S0003"}));
  // Closing moved the ids from the canvas into the committed record, so the working list is empty
  // again.
  EXPECT_TRUE(canvas()->getUsePatterns().empty());

  ASSERT_TRUE(saveAndWait());
  auto row = rows().front();
  const Json file = Json::parse(*runtime::services::Files::read(folderOf(*row) / "collaboration.json"));
  EXPECT_EQ(file["psGroupId"], "20000001");
  EXPECT_EQ(file["usePsData"]["stamps"]["stampLens"], Json::array({"S0003"}));

  // Wipes the edit state after saving, so the set, the ids and the print checked below can only
  // have come from the saved project.
  Vesk::model().clearEditDataAll();
  EXPECT_TRUE(stampLens().empty());
  bool cancelled = false;
  custom_->loadProject(row, [&cancelled] { cancelled = true; });
  step(3);
  ASSERT_FALSE(cancelled);
  ASSERT_TRUE(collaboration_->selectedPsGroupData());
  EXPECT_EQ(collaboration_->selectedPsGroupData()->psGroupId(), "20000001");
  EXPECT_EQ(stampLens(), (std::vector<std::string>{"S0003"}));
  ASSERT_TRUE(custom_->fixSunglassBitmapData);
  EXPECT_TRUE(reddish(custom_->fixSunglassBitmapData->getPixel32(307, 300)));
}

// A saved lens design whose record names the maker's own set opens; one naming a set the
// service no longer lists is refused with 071/121 and opens nothing.
TEST_F(LensStampToolTest, ALensDesignNamingTheOwnSetReopensAndOneNamingAMissingSetIsRefused) {
  enter("20000001");
  choose(0);
  tapOn(bar()->button(StampTool::CLOSE));
  step(2);
  ASSERT_TRUE(saveAndWait());
  auto row = rows().front();
  const auto file = folderOf(*row) / "collaboration.json";
  Json record = Json::parse(*runtime::services::Files::read(file));
  // The same saved row is loaded twice with only the set id in its collaboration.json changed. The
  // missing id goes first; its alert is answered at the end of the pass so that the second pass
  // starts without one.
  for (const char* id : {"29999999", "00000000"}) {
    SCOPED_TRACE(id);
    record["psGroupId"] = id;
    runtime::services::Files::write(file, record.dump());
    Vesk::model().clearEditDataAll();
    // Starting from the menu makes the path tell the outcome: it moves to the lens editor when the
    // design opens and stays here when it is refused.
    go("menu/type");
    int cancels = 0;
    custom_->loadProject(row, [&cancels] { ++cancels; });
    step(3);
    if (std::string(id) == "00000000") {
      EXPECT_EQ(cancels, 0);
      EXPECT_FALSE(alert()->isShowing());
      EXPECT_EQ(path(), "sunglass_custom/index") << "a lens design opens in the lens editor";
      ASSERT_TRUE(collaboration_->selectedPsGroupData());
      EXPECT_EQ(collaboration_->selectedPsGroupData()->psGroupId(), "00000000");
      EXPECT_EQ(stampLens(), (std::vector<std::string>{"S0003"}));
    } else {
      EXPECT_EQ(cancels, 1);
      ASSERT_TRUE(alert()->isShowing());
      EXPECT_EQ(alertTitle() + "/" + alertMessage(),
                VeskStr::getStringById("071") + "/" + VeskStr::getStringById("121"));
      EXPECT_EQ(path(), "menu/type") << "nothing opened";
      EXPECT_FALSE(collaboration_->selectedPsGroupData());
      answer();
    }
  }
}

TEST_F(LensStampToolTest, StackedStampsOf20000002AreBoxedAndFinishCloseReflectAndPreviewAreRefused) {
  enter("20000002");
  const std::string first = collaboration_->tempPsGroupData()->getStampAt(0)->stampId();
  choose(0);
  choose(0);  // the same icon again places a second stamp on the first
  ASSERT_EQ(canvas()->container()->numChildren(), 2);
  EXPECT_TRUE(collaboration_->layerInvalid);
  // Both stamps are marked, not just the later one, because each of them meets the other.
  EXPECT_EQ(canvas()->markCount(), 2);
  ASSERT_TRUE(canvas()->layerError());
  EXPECT_TRUE(canvas()->layerError()->visible());
  shot("lens_stamp_stacked");

  auto preview = std::dynamic_pointer_cast<scenes::custom::CustomScene>(Vesk::manager()->getSceneByPath("sunglass_custom"))
                     ->cast()
                     ->previewButton();
  // Four ways out of the tool or on to another view: finish, close, reflect and the 3D preview.
  // Each has to be stopped by the same message while layerInvalid is set.
  const std::function<void()> tries[] = {
      [] { Vesk::model().dispatch("trigerd_ok"); },
      [this] { tapOn(bar()->button(StampTool::CLOSE)); },
      [this] { tapOn(bar()->button(StampTool::REFRECT)); },
      [preview] { preview->tap(); },
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    tries[i]();
    step(0.6);
    EXPECT_EQ(alertTitle(), "");
    EXPECT_EQ(alertMessage(), str("136"));
    // The alert is dismissed on each pass, so the next pass sees an alert raised by its own
    // action.
    answer();
    EXPECT_EQ(path(), "sunglass_custom/stamp");
    EXPECT_FALSE(sheet<SunglassCopyPanel>());
    EXPECT_FALSE(custom_->view3d()->isShowing());
  }
  // The committed print may not exist yet, hence the null test before the pixel is read; either no
  // print or an empty pixel is accepted.
  EXPECT_FALSE(custom_->fixSunglassBitmapData && custom_->fixSunglassBitmapData->getPixel32(307, 300));
  EXPECT_TRUE(stampLens().empty());

  // Moved apart, the stamps may be committed.
  canvas()->container()->stamps().back()->setX(943 * 972.0 / 1558);
  // The stamp was moved by code and not by a gesture, so the overlap test has to be run by hand to
  // refresh layerInvalid and the boxes. At x 588.32 the second stamp starts on the right lens,
  // clear of the first.
  canvas()->testLayer();
  EXPECT_FALSE(collaboration_->layerInvalid);
  EXPECT_FALSE(canvas()->layerError()->visible());
  Vesk::model().dispatch("trigerd_ok");
  step(3);
  EXPECT_EQ(path(), "menu/part/index");
  // The record holds one entry for each placed stamp, so repeated ids are kept and must not be
  // merged.
  EXPECT_EQ(stampLens(), (std::vector<std::string>{first, first})) << "the same id twice, in placement order";
  EXPECT_EQ(collaboration_->selectedPsGroupData()->psGroupId(), "20000002");
}

TEST_F(LensStampToolTest, AReflectInASetThatForbidsStackingCommitsAndReturnsToTheMenu) {
  enter("20000002");
  choose(0);
  // A single stamp has nothing to overlap, so even a set that forbids stacking lets the reflect
  // sheet open.
  ASSERT_FALSE(collaboration_->layerInvalid);
  tapOn(bar()->button(StampTool::REFRECT));
  step(0.6);
  auto panel = sheet<SunglassCopyPanel>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->button(SunglassCopyPanel::REFLECT_TO_RIGHT)->mouseEnabled()) << "no code 05 here";
  tapOn(panel->button(SunglassCopyPanel::REFLECT_TO_RIGHT));
  step(0.6);
  answer(true);
  step(3);
  EXPECT_EQ(path(), "sunglass_custom/index");
  const auto& fix = custom_->fixSunglassBitmapData;
  ASSERT_TRUE(fix);
  EXPECT_TRUE(reddish(fix->getPixel32(307, 300)));
  // Mirroring a print 1558 pixels wide sends x to 1557 - x, so 307 lands on 1250. That is also 943
  // + 307, since the sample is the middle of the lens.
  EXPECT_TRUE(reddish(fix->getPixel32(1557 - 307, 300))) << "mirrored onto the right lens and committed";
  EXPECT_EQ(stampLens().size(), 1u);
  EXPECT_EQ(collaboration_->selectedPsGroupData()->psGroupId(), "20000002");
  // With mask 0xFF000000, colour 0 and false, the rectangle encloses the pixels whose alpha is not
  // 0; a width of 0 therefore means that the layer is empty.
  EXPECT_EQ(collaboration_->tempBitmapData()->getColorBoundsRect(0xFF000000, 0, false).width, 0);
}

TEST_F(LensStampToolTest, FinishWithoutStampsRecordsNothingAndKeepsTheSelectedSet) {
  enter("20000001");
  // The earlier set has an id different from the one in work, so an unwanted overwrite would show.
  // The last check compares the pointers and so also catches a replacement with equal contents.
  auto before = std::make_shared<datas::custom::collaboration::PsGroupData>(Json{{"psGroupId", "20000009"}});
  collaboration_->setSelectedPsGroupData(before);
  Vesk::model().dispatch("trigerd_ok");
  step(3);
  EXPECT_EQ(path(), "menu/part/index");
  EXPECT_TRUE(stampLens().empty());
  EXPECT_EQ(collaboration_->selectedPsGroupData(), before);
}

TEST_F(LensStampToolTest, ReflectFlattensTheLiveStampsAloneAndResetThenEmptiesTheLayerAndTheRecord) {
  enter("20000001");
  const auto& temp = collaboration_->tempBitmapData();
  // x 800 lies between the left lens, which ends at 615, and the right one, which starts at 943,
  // so copying from lens to lens leaves this pixel alone.
  temp->setPixel32(800, 10, 0x8000FF00);  // work already in the layer, half transparent, on the bridge
  choose(0);
  // The preview renders into the working print, sunglassBitmapData(), while getActiveFixData() is
  // the committed one and must stay empty until finish or close.
  custom_->dispatch("custom_trigered_preview");
  EXPECT_TRUE(reddish(custom_->sunglassBitmapData()->getPixel32(307, 300))) << "the preview shows the stamp";
  EXPECT_EQ(custom_->getActiveFixData()->getPixel32(307, 300), 0u) << "without a commit";
  tapOn(bar()->button(StampTool::REFRECT));
  step(0.6);
  auto panel = sheet<SunglassCopyPanel>();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->button(SunglassCopyPanel::REFLECT_TO_RIGHT)->mouseEnabled()) << "set 20000001 has code 05";
  tapOn(panel->button(SunglassCopyPanel::COPY_TO_RIGHT));
  step(0.6);
  EXPECT_EQ(alertMessage(), str("140"));
  answer(true);
  step(1);
  EXPECT_EQ(path(), "sunglass_custom/stamp") << "a set that allows stacking stays in the tool";
  EXPECT_EQ(canvas()->container()->numChildren(), 0) << "the stamps live on in the layer only";
  EXPECT_TRUE(reddish(temp->getPixel32(307, 300)));
  EXPECT_TRUE(reddish(temp->getPixel32(943 + 307, 300))) << "copied onto the right lens";
  // Alpha shows whether the layer was composed twice: half-transparent 0x80 drawn over itself
  // would rise to about 0xC0, while one pass leaves 0x80.
  EXPECT_EQ(temp->getPixel32(800, 10) >> 24, 0x80u) << "the layer was not drawn into itself";
  EXPECT_TRUE(reddish(custom_->sunglassBitmapData()->getPixel32(943 + 307, 300))) << "the working print shows it";
  EXPECT_EQ(custom_->getActiveFixData()->getPixel32(943 + 307, 300), 0u) << "nothing committed yet";
  // The stamp objects are gone but their ids must stay, because the flattened picture still
  // contains them and a later commit has to record them.
  EXPECT_EQ(canvas()->getUsePatterns(), (std::vector<std::string>{"S0003"}));

  tapOn(bar()->button(StampTool::RESET));
  step(0.5);
  EXPECT_EQ(temp->getColorBoundsRect(0xFF000000, 0, false).width, 0) << "reset empties the layer";
  EXPECT_TRUE(canvas()->getUsePatterns().empty());
  // Finishing after the reset has to leave both lenses and the record empty, which shows that
  // neither the flattened picture nor its ids survived.
  Vesk::model().dispatch("trigerd_ok");
  step(3);
  EXPECT_EQ(path(), "menu/part/index");
  EXPECT_EQ(custom_->fixSunglassBitmapData->getPixel32(307, 300), 0u);
  EXPECT_EQ(custom_->fixSunglassBitmapData->getPixel32(943 + 307, 300), 0u);
  EXPECT_TRUE(stampLens().empty());
}

TEST_F(LensStampToolTest, BackAfterPlacingCommitsNothingAndTheExitEmptiesCanvasAndLayer) {
  enter("20000001");
  choose(0);
  // Puts a pixel into the layer by hand, so that the exit has something to empty besides the
  // stamps on the canvas.
  collaboration_->tempBitmapData()->setPixel32(10, 10, 0xFF000000);
  auto& history = Vesk::manager()->history();
  // The entry goes to the front, before the scenes that enter() visited; leaving the editor has to
  // end there and not on the editor's own index.
  history.insert(history.begin(), "mode");  // where the lens editor was entered from
  Vesk::model().dispatch("trigerd_back");
  step(0.6);
  EXPECT_EQ(alertMessage(), str("137"));
  answer(true);
  step(4);
  EXPECT_EQ(path(), "mode");
  EXPECT_FALSE(custom_->fixSunglassBitmapData && custom_->fixSunglassBitmapData->getPixel32(307, 300));
  EXPECT_TRUE(stampLens().empty());
  EXPECT_EQ(canvas()->container()->numChildren(), 0);
  EXPECT_EQ(collaboration_->tempBitmapData()->getPixel32(10, 10), 0u);
}

TEST_F(LensStampToolTest, TheSheetReopensWhereTheLastChoiceLeftIt) {
  enter("20000001");
  tapOn(bar()->button(StampTool::PICKER));
  step(1);
  auto panel = sheet<StampPanel>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(custom_->panelShowing());
  ASSERT_EQ(panel->iconSprites().size(), 3u);
  EXPECT_EQ(panel->iconSprites()[1]->x(), 410);
  EXPECT_EQ(panel->iconSprites()[2]->x(), 655);
  EXPECT_EQ(panel->iconSprites()[2]->y(), 145);
  // -1 stands for no choice made yet; after a tap the index is kept in the set in work and handed
  // to the next sheet.
  EXPECT_EQ(panel->index(), -1);
  shot("lens_stamp_sheet");
  Vesk::model().dispatch("trigerd_ok");
  step(0.5);
  EXPECT_EQ(path(), "sunglass_custom/stamp") << "finish waits while the sheet is open";
  // The grid's place as the finger left it, handed back whole.
  panel->grid()->setY(panel->grid()->y() - 40.7);
  // The 40.7 shift gives the position a fraction on purpose. The model stores it as a 32-bit
  // integer, and the cast cuts towards zero: 59.3 would be kept as 59.
  const double kept = panel->grid()->y();
  panel->tapIcon(2);
  step(1.5);
  EXPECT_FALSE(custom_->panelShowing());
  EXPECT_EQ(collaboration_->tempPsGroupData()->index(), 2);
  EXPECT_EQ(collaboration_->panelScrollY, static_cast<std::int32_t>(kept));
  EXPECT_EQ(canvas()->container()->numChildren(), 1);
  bar()->open();
  panel = sheet<StampPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->index(), 2);
  EXPECT_EQ(panel->grid()->y(), static_cast<std::int32_t>(kept)) << "restored when the sheet opens";
}

TEST_F(LensStampToolTest, AStampHeldOverTheDustBoxOpensItAndIsThrownAwayOnRelease) {
  enter("20000001");
  // Two stamps are placed so that the release can be seen to remove just the dragged one. The last
  // placed is at the back of the list and is the one picked up.
  choose(1);
  choose(0);
  ASSERT_EQ(canvas()->container()->numChildren(), 2);
  auto stamp = canvas()->container()->stamps().back();
  // The bounds are asked for in the stage's coordinates because the pointer events below are given
  // in stage pixels.
  const auto box = stamp->getBounds(static_cast<const runtime::display::DisplayObject*>(Vesk::stage().get()));
  const double x = box.x + box.width / 2, y = box.y + box.height / 2;
  // 60 units above the bottom is within the 234 of the delete zone and the 300 of the outside
  // zone, so both flags have to be set. The distance is multiplied by the content scale to get
  // stage pixels.
  const double bottom = Vesk::stage()->stageHeight() - 60 * Vesk::contentScale();
  using Phase = runtime::host::PointerInput::Phase;
  compositor_.pointer({0, Phase::Began, x, y, true});
  compositor_.advance();
  // The drag goes down in six equal moves with a frame after each, as a finger would; the sixth
  // ends exactly at the height where the finger is later lifted.
  for (int i = 1; i <= 6; ++i) {
    compositor_.pointer({0, Phase::Moved, x, y + (bottom - y) * i / 6, true});
    compositor_.advance();
  }
  step(0.4);
  EXPECT_TRUE(collaboration_->isOutsideArea());
  EXPECT_TRUE(collaboration_->isDeleteArea());
  EXPECT_EQ(cast()->dust()->y(), Vesk::stageHeight()) << "the dust box came up";
  EXPECT_EQ(cast()->dust()->currentFrame(), 2) << "and opened";
  EXPECT_EQ(bar()->asset()->y(), 225) << "the bar went out of sight";
  shot("lens_stamp_dust");
  compositor_.pointer({0, Phase::Ended, x, bottom, true});
  compositor_.advance();
  step(0.6);
  shot("lens_stamp_burst");
  // Looks for the effect clip among the stage's direct children and gives null when there is none,
  // so the same lambda checks that it appears and that it goes.
  auto burst = [] {
    auto stage = Vesk::stage();
    for (int i = 0; i < stage->numChildren(); ++i)
      if (auto clip = std::dynamic_pointer_cast<runtime::artwork::ArtworkClip>(stage->getChildAt(i)))
        if (clip->symbolName() == "DeleteStampEffectAsset") return clip;
    return runtime::artwork::ArtworkClipPtr();
  };
  ASSERT_TRUE(burst()) << "the puff plays where the stamp vanished";
  EXPECT_GT(burst()->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(burst()->scaleX(), Vesk::contentScale() * 0.5);
  step(1.1);
  EXPECT_FALSE(burst()) << "and is gone after 0.4 s";
  EXPECT_EQ(canvas()->container()->numChildren(), 1);
  // Throwing a stamp away must also remove its id, or the commit would record a stamp that is no
  // longer in the print.
  EXPECT_EQ(canvas()->getUsePatterns().size(), 1u) << "the thrown stamp's id left the record";
  EXPECT_FALSE(collaboration_->isDeleteArea());
  EXPECT_EQ(cast()->dust()->y(), Vesk::stageHeight() + 225);
  EXPECT_EQ(cast()->dust()->currentFrame(), 1);
  EXPECT_EQ(bar()->asset()->y(), 0);
}

TEST_F(LensStampToolTest, AnEntryWhoseStampListFailsStillEnds) {
  for (const char* fault : {"getSunglassesStamps=offline", "getSunglassesStamps=8"}) {
    SCOPED_TRACE(fault);
    // The fault is set before enter() but concerns the stamp list only, so the rules and sets
    // still load and the failure is met while the tool opens.
    faults(fault);
    enter("20000001");
    EXPECT_FALSE(display::Loading::getInstance()->parent()) << "the overlay does not stay";
    ASSERT_TRUE(bar());
    EXPECT_TRUE(bar()->parent()) << "the bar came in";
    EXPECT_EQ(collaboration_->tempPsGroupData()->getStampLnegth(), 0);
    // With nothing to choose, the sheet is empty and nothing is placed.
    tapOn(bar()->button(StampTool::PICKER));
    step(1);
    ASSERT_TRUE(sheet<StampPanel>());
    EXPECT_TRUE(sheet<StampPanel>()->iconSprites().empty());
    sheet<StampPanel>()->close();
    step(1);
    // An alert is allowed but not required here, so it is answered only if one is up.
    if (alert()->isShowing()) answer();
    // The fault is cleared and the tool left, so that the second pass enters it anew with its own
    // fault and not with both.
    service_->faults().clear();
    Vesk::manager()->gotoHistoryBack();
    step(2);
  }
}

}  // namespace
}  // namespace vesk::testing
