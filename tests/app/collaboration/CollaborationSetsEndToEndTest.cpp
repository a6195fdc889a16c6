// A design with a collaboration set through the real app objects: saved into the projects
// folder with "mypage.db", opened again with its set and record, refused when its set is out
// of its window; and the set's copyright reaching the 3D preview and the order upload.
#include "CollaborationFixture.h"

#include <fstream>

#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/display/custom/CustomPreviewButton.h"
#include "runtime/services/Files.h"

namespace vesk::testing {
namespace {

namespace fs = std::filesystem;
using runtime::bitmap::BitmapData;

class CollaborationSetsEndToEnd : public CollaborationFixture {
 protected:
  void eyeglassDesign() {
    custom_->setMode("temple");
    custom_->view3d()->setGlasses(std::make_shared<datas::custom::GlassesFrame>("normal", "PVA-21B-847", "84"));
    custom_->fixOuterLeftBitmapData = std::make_shared<BitmapData>(1573, 312, true, 0xFF00FF00);
    custom_->fixInnerLeftBitmapData = nullptr;
    custom_->fixOuterRightBitmapData = nullptr;
    custom_->fixInnerRightBitmapData = nullptr;
    custom_->drawFixDataToEditData();
    custom_->setEditPart("none");
  }

  static Json readJson(const fs::path& file) { return Json::parse(*runtime::services::Files::read(file)); }

  static Json emptyRecord() { return datas::custom::collaboration::UsePsData().toObject(); }

  // Saves the design with the set selected and returns its row.
  std::shared_ptr<datas::custom::CustomData> saveWith(const std::string& setId) {
    auto s = set(setId);
    collaboration_->setTempPsGroupData(s);
    collaboration_->setSelectedPsGroupData(s);
    EXPECT_TRUE(saveAndWait());
    return rows().front();
  }

  bool near(std::uint32_t rgb, std::uint32_t want, int tolerance) const {
    for (int shift : {16, 8, 0})
      if (std::abs(static_cast<int>((rgb >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) > tolerance)
        return false;
    return true;
  }
};

TEST_F(CollaborationSetsEndToEnd, SavedWithASetTheDesignOpensAgainWithItsSetAndRecord) {
  eyeglassDesign();
  loadEyeglassSets();
  auto used = collaboration_->usePsData();
  used->addCollaborationPattern("outer_both", "P0001");
  used->addCollaborationPattern("inner_right", "original_aloha");
  auto row = saveWith("10000001");
  const fs::path folder = folderOf(*row);

  Json expected = emptyRecord();
  expected["patterns"]["patternInnerRight"] = Json::array({"original_aloha"});
  expected["patterns"]["patternOuterLeft"] = Json::array({"P0001"});
  expected["patterns"]["patternOuterRight"] = Json::array({"P0001"});
  EXPECT_EQ(readJson(folder / "collaboration.json"), (Json{{"psGroupId", "10000001"}, {"usePsData", expected}}));
  EXPECT_TRUE(fs::exists(Vesk::projectDir() / "mypage.db"));

  // Wiped, then opened from its row: the set comes back selected and browsed, with the record
  // and its copyright image (loaded again for the open).
  Vesk::model().clearEditDataAll();
  EXPECT_FALSE(collaboration_->selectedPsGroupData());
  EXPECT_FALSE(collaboration_->usePsData()->has());
  bool cancelled = false;
  custom_->loadProject(row, [&cancelled] { cancelled = true; });
  run(3);
  ASSERT_FALSE(cancelled);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
  ASSERT_TRUE(collaboration_->selectedPsGroupData());
  EXPECT_EQ(collaboration_->selectedPsGroupData()->psGroupId(), "10000001");
  EXPECT_EQ(collaboration_->tempPsGroupData(), collaboration_->selectedPsGroupData());
  EXPECT_EQ(collaboration_->usePsData()->toObject(), expected);
  const auto image = collaboration_->selectedPsGroupData()->copyrightBitmapData();
  ASSERT_TRUE(image);
  EXPECT_FALSE(Vesk::model().isModalShowing());

  // The preview draws that image; the order upload draws it where the set places it on the
  // frame's print area.
  EXPECT_EQ(display::custom::CustomPreviewButton::copyrightBitmap(), image);
  const auto copyright = external::sdk::VeskSdkBindings::selectedCopyright();
  ASSERT_TRUE(copyright);
  EXPECT_EQ(copyright->image, image);
  const auto area = custom_->view3d()->glasses()->printArea().value_or("");
  EXPECT_EQ(copyright->placement, *collaboration_->selectedPsGroupData()->getCopyrightMatrix(area));
  // The order upload's copy of the right inner print carries it.
  Vesk::sdk()->saveDesignsForOrders(row->directory, [](const std::string&) {});
  run(1);
  ASSERT_TRUE(fs::exists(folder / "inner_right_copyright.png"));
  const auto plain = readPng(folder / "inner_right.png");
  const auto marked = readPng(folder / "inner_right_copyright.png");
  int changed = 0;
  for (int y = 0; y < plain->height(); ++y)
    for (int x = 0; x < plain->width(); ++x) changed += plain->getPixel32(x, y) != marked->getPixel32(x, y) ? 1 : 0;
  EXPECT_GT(changed, 100);
  EXPECT_EQ(collaboration_->getSdkObject()["usePatternStamp"],
            (Json{{"original_aloha", {"1stRight"}}, {"P0001", {"2ndLeft", "2ndRight"}}}));
}

TEST_F(CollaborationSetsEndToEnd, ASetOutOfItsWindowRefusesTheOpenWithItsAlert) {
  eyeglassDesign();
  loadEyeglassSets();
  collaboration_->usePsData()->addCollaborationPattern("outer_left", "P0006");
  auto row = saveWith("10000003");
  const fs::path folder = folderOf(*row);
  ASSERT_EQ(readJson(folder / "collaboration.json")["psGroupId"], "10000003");

  int cancels = 0;
  custom_->loadProject(row, [&cancels] { ++cancels; });
  run(1);
  EXPECT_EQ(cancels, 1);
  EXPECT_NE(Vesk::manager()->path(), "menu/part/index");
  EXPECT_FALSE(collaboration_->selectedPsGroupData());
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(alertText(), VeskStr::getStringById("071") + "/" + VeskStr::getStringById("121"));
  // In the composed frame: the red panel over the dimmed screen, with white text in it.
  const auto* frame = &compositor_.compose();
  const auto panel = display::VeskAlert::getInstance()->panel()->getBounds(nullptr);
  EXPECT_TRUE(near(frame->getPixel(static_cast<int>(panel.x + 8), static_cast<int>(panel.y + 20)), Vesk::BASE_COLOR, 6));
  const auto message = display::VeskAlert::getInstance()->messageField()->getBounds(nullptr);
  int white = 0;
  for (int y = static_cast<int>(message.y); y < static_cast<int>(message.bottom()); ++y)
    for (int x = static_cast<int>(message.x); x < static_cast<int>(message.right()); ++x)
      white += near(frame->getPixel(x, y), 0xFFFFFF, 40) ? 1 : 0;
  EXPECT_GT(white, 200);
  pressSingle();

  // A set that is not listed at all is out of its window too; a record that cannot be read
  // (garbage, cut, empty, of the wrong types) is the load error.
  const std::string whole = Json{{"psGroupId", "10000001"}, {"usePsData", emptyRecord()}}.dump();
  const struct {
    std::string text;
    const char* messageId;
  } files[] = {
      {Json{{"psGroupId", "19999999"}, {"usePsData", emptyRecord()}}.dump(), "121"},
      {Json{{"psGroupId", "10000001"}, {"usePsData", Json::array()}}.dump(), "120"},
      {Json{{"psGroupId", 10000001}, {"usePsData", emptyRecord()}}.dump(), "120"},
      {"\x01\x02garbage", "120"},
      {whole.substr(0, whole.size() / 2), "120"},
      {"{}", "120"},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.text);
    std::ofstream(folder / "collaboration.json", std::ios::trunc) << file.text;
    custom_->loadProject(row, [&cancels] { ++cancels; });
    run(1);
    EXPECT_TRUE(alertShowing());
    EXPECT_EQ(alertText(), VeskStr::getStringById("071") + "/" + VeskStr::getStringById(file.messageId));
    pressSingle();
  }
  // A folder in its place.
  fs::remove(folder / "collaboration.json");
  fs::create_directory(folder / "collaboration.json");
  custom_->loadProject(row, [&cancels] { ++cancels; });
  run(1);
  EXPECT_TRUE(alertShowing());
  EXPECT_EQ(alertText(), VeskStr::getStringById("071") + "/" + VeskStr::getStringById("120"));
  pressSingle();
  fs::remove(folder / "collaboration.json");
  EXPECT_EQ(cancels, 8);

  // The built-in set: opens, with nothing to print.
  std::ofstream(folder / "collaboration.json") << Json{{"psGroupId", "00000000"}, {"usePsData", emptyRecord()}}.dump();
  custom_->loadProject(row, [&cancels] { ++cancels; });
  run(3);
  EXPECT_EQ(cancels, 8);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
  EXPECT_EQ(collaboration_->selectedPsGroupData()->psGroupId(), "00000000");
  EXPECT_FALSE(external::sdk::VeskSdkBindings::selectedCopyright());
  EXPECT_FALSE(display::custom::CustomPreviewButton::copyrightBitmap());
}

TEST_F(CollaborationSetsEndToEnd, ACopyrightThatCannotBeLoadedOnOpenLeavesNothingToPrint) {
  eyeglassDesign();
  loadEyeglassSets();
  collaboration_->usePsData()->addCollaborationPattern("outer_left", "P0001");
  auto row = saveWith("10000015");
  Vesk::model().clearEditDataAll();
  bool cancelled = false;
  custom_->loadProject(row, [&cancelled] { cancelled = true; });
  run(3);
  EXPECT_FALSE(cancelled);
  ASSERT_TRUE(collaboration_->selectedPsGroupData());
  EXPECT_EQ(collaboration_->selectedPsGroupData()->psGroupId(), "10000015");
  ASSERT_TRUE(alertShowing());
  EXPECT_EQ(alertText(), VeskStr::getStringById("125") + "/" + VeskStr::getStringById("133"));
  EXPECT_FALSE(Vesk::model().isModalShowing());  // the loading overlay went with the failure
  EXPECT_FALSE(collaboration_->selectedPsGroupData()->copyrightBitmapData());
  EXPECT_FALSE(collaboration_->selectedPsGroupData()->getCopyrightMatrix("001"));
  EXPECT_FALSE(external::sdk::VeskSdkBindings::selectedCopyright());
  EXPECT_FALSE(display::custom::CustomPreviewButton::copyrightBitmap());
}

TEST_F(CollaborationSetsEndToEnd, ThePreviewIsRefusedOnlyForOverlappingStampsOfASetThatForbidsIt) {
  collaboration_->loadPgGroupListForSunglass(nullptr);
  run(0.2);
  const auto refused = display::custom::CustomPreviewButton::layeringRefused;
  ASSERT_TRUE(refused);
  collaboration_->layerInvalid = true;
  EXPECT_FALSE(refused());  // no set in work
  collaboration_->setTempPsGroupData(set("20000001"));
  EXPECT_FALSE(refused());  // its stamps may overlap
  collaboration_->setTempPsGroupData(set("20000002"));
  EXPECT_TRUE(refused());
  collaboration_->layerInvalid = false;
  EXPECT_FALSE(refused());
  // Without a committed set the preview shows the copyright of the set in work.
  EXPECT_FALSE(display::custom::CustomPreviewButton::copyrightBitmap());
  bool done = false;
  set("20000002")->loadCopyright([&done] { done = true; });
  run(0.5);
  ASSERT_TRUE(done);
  EXPECT_EQ(display::custom::CustomPreviewButton::copyrightBitmap(), set("20000002")->copyrightBitmapData());
  EXPECT_FALSE(external::sdk::VeskSdkBindings::selectedCopyright());  // the upload reads the committed one only
}

}  // namespace
}  // namespace vesk::testing
