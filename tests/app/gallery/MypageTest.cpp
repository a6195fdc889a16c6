// My page: the share check of a design folder, and the list in the running app over designs
// saved in "mypage.db", with share and delete.
#include <gtest/gtest.h>

#include <fstream>

#include "app/VeskStr.h"
#include "app/casts/mypage/index/IndexCast.h"
#include "app/casts/mypage/index/ItemCast.h"
#include "app/datas/custom/CustomData.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/display/SharePanel.h"
#include "app/display/VeskAlert.h"
#include "app/models/mypage/MypageModel.h"
#include "app/models/social/SocialModel.h"
#include "app/scenes/maypage/index/IndexScene.h"
#include "app/gallery/GalleryAppFixture.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/display/Sprite.h"
#include "runtime/sql/SqlConnection.h"
#include "support/TempDir.h"

namespace vesk::testing {
namespace {

using models::mypage::MypageModel;

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// line reads it. An existing file is replaced.
void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// Runs on a bare folder without the app. The lookup of a set is passed in as a function, so the
// window and the restriction can be set for each case.
TEST(MypageShareCheck, ADesignIsSharedUnlessItsCollaborationSetForbidsIt) {
  TempDir dir;
  const auto folder = dir.path();
  struct Case {
    const char* name;
    const char* collaboration;  // null: no file
    std::optional<MypageModel::SetState> set;
    bool shareable;
  };
  // The first flag says that the set is inside its window, the second that it may be shared.
  // Sharing needs both.
  const MypageModel::SetState open{true, true}, outOfWindow{false, true}, restricted{true, false};
  // The two cases with a damaged file or no set id are given an open set on purpose: their refusal
  // must come from the file, not from the lookup. An empty optional stands for a set that the
  // lookup does not know.
  const std::vector<Case> cases = {
      {"no file", nullptr, std::nullopt, true},
      {"unreadable", "{not json", open, false},
      {"no set id", R"({"usePsData":{}})", open, false},
      {"unknown set", R"({"psGroupId":"P1"})", std::nullopt, false},
      {"outside its window", R"({"psGroupId":"P1"})", outOfWindow, false},
      {"restriction 04", R"({"psGroupId":"P1"})", restricted, false},
      {"shareable", R"({"psGroupId":"P1"})", open, true},
  };
  for (const auto& c : cases) {
    // Clears the file of the case before, so that "no file" is true for a case without one.
    // Removing a file that is not there is no error.
    std::filesystem::remove(folder / "collaboration.json");
    if (c.collaboration) write(folder / "collaboration.json", c.collaboration);
    std::string asked;
    const bool result = MypageModel::isShareable(folder, [&](const std::string& id) {
      asked = id;
      return c.set;
    });
    EXPECT_EQ(result, c.shareable) << c.name;
    // The id handed to the lookup is checked for the case that must have used it. A design without
    // a collaboration file needs no lookup to be shareable.
    if (c.shareable && c.collaboration) {
      EXPECT_EQ(asked, "P1");
    }
  }
  // The collaboration model is not there: no set is known, so a design using one is refused.
  EXPECT_FALSE(MypageModel::isShareable(folder));
  // Up to here the file of the last case was still in the folder, and its set was the reason for
  // the refusal. Taking it away makes the same design shareable, even with no set known.
  std::filesystem::remove(folder / "collaboration.json");
  EXPECT_TRUE(MypageModel::isShareable(folder));

  // "glasses.json" gives type and SKU; an unreadable one is an eyeglass design without SKU.
  write(folder / "glasses.json", "{broken");
  // Reading a damaged file must not throw: the list still has to show the design, with the default
  // type and no SKU.
  EXPECT_EQ(MypageModel::readDesign(folder).type, "normal");
  EXPECT_EQ(MypageModel::readDesign(folder).sku, "");
  write(folder / "glasses.json", R"({"sku":"TVA-22B-390-252","type":"sunglass"})");
  models::social::SocialModel social;
  // A marker: a saved design carries no user name of its own, so fillShare must leave this one
  // alone.
  social.userName = "kept";
  MypageModel::fillShare(social, folder);
  EXPECT_EQ(social.shareType, "mydesign");
  EXPECT_EQ(social.mode, "sunglass");
  EXPECT_EQ(social.sku, "TVA-22B-390-252");
  // None of these pictures was written to the folder, so the paths are built from fixed file names
  // without a look at the disk.
  EXPECT_EQ(social.shareLensPath, (folder / "sunglass_lens.png").string());
  EXPECT_EQ(social.shareOuterLeftPath, (folder / "outer_left.png").string());
  EXPECT_EQ(social.shareInnerRightPath, (folder / "inner_right.png").string());
  EXPECT_EQ(social.previewPathA(), (folder / "preview_01.png").string());
  EXPECT_EQ(social.previewPathB(), (folder / "preview_02.png").string());
  EXPECT_EQ(social.shareTexturePath, (folder / "texture.png").string());
  EXPECT_EQ(social.userName, "kept");
}

// Seeds designs straight into the project folder and the table, past the editor, so that dates,
// frames and collaboration files can be chosen freely. The tests seed before they open my page.
class MypageScreenTest : public GalleryAppFixture {
 protected:
  MypageModel& mypage() { return *Vesk::model().mypageModel(); }
  std::shared_ptr<casts::mypage::index::IndexCast> list() {
    auto scene = std::dynamic_pointer_cast<scenes::maypage::index::IndexScene>(
        Vesk::manager()->getSceneByPath("mypage/index"));
    return scene ? scene->cast() : nullptr;
  }
  // A saved design: a folder with a one-colour preview and "glasses.json", and its table row.
  void seed(const std::string& folder, const std::string& editDate, std::uint32_t colour,
            const std::string& glasses = R"({"sku":"KVA-21B-731-84","type":"normal"})") {
    // The table row stores the folder's bare name, and the project directory is put in front of it
    // when files are needed.
    const auto dir = Vesk::projectDir() / folder;
    std::filesystem::create_directories(dir);
    runtime::bitmap::BitmapData preview(800, 334, false, colour);
    runtime::bitmap::PngCodec::writeFile(preview, dir / "preview_01.png");
    write(dir / "glasses.json", glasses);
    // One date serves as both creation and edit date, so a test sets the order of the list with a
    // single value. The statement expects the table to exist already.
    Vesk::sqlConnection()->execute(
        "INSERT INTO recode (create_date, edit_date, directory, design_id) VALUES (?, ?, ?, ?)",
        {editDate, editDate, folder, std::string()});
  }
  // Counts in the database itself, so a delete that changed just the list in memory would be
  // noticed.
  std::size_t tableRows() { return Vesk::sqlConnection()->execute("SELECT id FROM recode").size(); }
  // Taps the middle of an overlay item (the overlay's stage is in device pixels).
  void tapOn(const runtime::display::DisplayObject& object) {
    // Bounds starting at x 100 with a width of 40 are tapped at 120. The second that follows lets
    // the alert react and close before the next check.
    const auto b = object.getBounds(nullptr);
    tap(b.x + b.width / 2, b.y + b.height / 2);
    run(1);
  }
};

TEST_F(MypageScreenTest, NoSavedDesignSaysSoOverAnEmptyList) {
  goTo("mypage/index");
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("083"));
  EXPECT_EQ(display::VeskAlert::getInstance()->messageField()->text(), VeskStr::getStringById("084"));
  EXPECT_FALSE(list()->listensToTouches());
  for (auto& item : list()->items()) EXPECT_FALSE(item->visible());
}

TEST_F(MypageScreenTest, ThreeDesignsNewestFirstAndDeletingTheMiddleOneMovesTheThirdUp) {
  // Folder names and insertion order run 1, 2, 3 while the dates run January, March, February. The
  // expected order 2, 3, 1 can therefore come from the dates alone.
  seed("1700000000001", "2024-01-01 10:00:00", 0xFF20A040);
  seed("1700000000002", "2024-03-01 10:00:00", 0xFF2040C0);
  seed("1700000000003", "2024-02-01 10:00:00", 0xFFC04020);
  goTo("mypage/index");
  EXPECT_EQ(Vesk::model().title(), VeskStr::getStringById("081"));
  auto cast = list();
  ASSERT_EQ(mypage().dataList().size(), 3u);
  EXPECT_EQ(mypage().dataList()[0]->directory, "1700000000002");
  EXPECT_EQ(mypage().dataList()[1]->directory, "1700000000003");
  EXPECT_EQ(mypage().dataList()[2]->directory, "1700000000001");
  // There are five rows whatever the number of designs; the two without one are hidden.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(cast->items()[k]->visible(), k < 3);
  EXPECT_TRUE(cast->items()[0]->showsPicture());
  EXPECT_TRUE(cast->listensToTouches());  // 3 x 596 is longer than the view

  // Scrolled a little, so that the return to 0 after the delete is a real change and not the
  // starting value.
  mypage().position = -30;
  cast->updatePosition();
  // Both designs are held here, because the rows get other data after the delete. Holding the
  // middle one also keeps its record alive, so its picture can be checked once the list has
  // dropped it.
  auto middle = cast->items()[1]->data();
  auto third = cast->items()[2]->data();
  cast->items()[1]->remove();
  // remove() just asks. The alert needs these frames to reach its place, since the answer is a tap
  // at the button's position on the stage.
  run(0.5);
  tapOn(*display::VeskAlert::getInstance()->positiveArea());
  run(0.5);
  ASSERT_EQ(mypage().dataList().size(), 2u);
  EXPECT_EQ(cast->items()[1]->data(), third);
  EXPECT_FALSE(cast->items()[2]->visible());
  // Two rows are 2 x 596 = 1192 long, which fits the view. Scrolling is switched off, and the
  // position has to go back to 0 or the list would stay shifted.
  EXPECT_FALSE(cast->listensToTouches());
  EXPECT_DOUBLE_EQ(mypage().position, 0);
  // A delete has three parts: the entry in memory, the table row and the folder on disk. Each is
  // checked by itself.
  EXPECT_EQ(tableRows(), 2u);
  EXPECT_FALSE(std::filesystem::exists(Vesk::projectDir() / "1700000000003"));
  EXPECT_FALSE(middle->bitmapData());  // disposed once deleted

  // "No" deletes nothing.
  cast->items()[0]->remove();
  run(0.5);
  tapOn(*display::VeskAlert::getInstance()->negativeArea());
  EXPECT_EQ(mypage().dataList().size(), 2u);
  EXPECT_EQ(tableRows(), 2u);

  // Left while scrolled, my page opens at its top again.
  mypage().position = -200;
  // Another screen in between, so that my page is really left and opened again.
  goTo("mode");
  goTo("mypage/index");
  EXPECT_DOUBLE_EQ(mypage().position, 0);
}

TEST_F(MypageScreenTest, ShareOpensTheChooserOrIsRefusedForACollaborationDesign) {
  // Newest first: no set; a sunglass set open to sharing; an eyeglass set restricted by "04";
  // a set the service does not list.
  seed("1700000000001", "2024-01-01 10:00:00", 0xFF20A040);
  // Dates rise with the folder number, so the list shows them in reverse: row 0 is folder 4, row 1
  // folder 3, row 2 folder 2 and row 3 folder 1.
  seed("1700000000002", "2024-02-01 10:00:00", 0xFF20A040);
  seed("1700000000003", "2024-03-01 10:00:00", 0xFF2040C0, R"({"sku":"TVA-22B-390-252","type":"sunglass"})");
  seed("1700000000004", "2024-04-01 10:00:00", 0xFF2040C0, R"({"sku":"TVA-22B-390-252","type":"sunglass"})");
  // Folder 4 gets no such file and stays a plain design. The other three name an open set, a
  // restricted one and one that the service does not know.
  write(Vesk::projectDir() / "1700000000003" / "collaboration.json", R"({"psGroupId":"20000001"})");
  write(Vesk::projectDir() / "1700000000002" / "collaboration.json", R"({"psGroupId":"10000002"})");
  write(Vesk::projectDir() / "1700000000001" / "collaboration.json", R"({"psGroupId":"99999999"})");
  goTo("mypage/index");
  auto cast = list();
  auto social = Vesk::model().social();
  // Shares a row and tells whether the chooser came up. The marker SKU shows afterwards whether
  // the social model was filled, and the chooser is hidden again so that the next call starts
  // without one.
  auto shared = [&](int row) {
    social->sku = "unchanged";
    cast->items()[row]->share();
    run(0.5);
    const bool open = display::SharePanel::getInstance()->stage() != nullptr;
    display::SharePanel::hide();
    run(1);
    return open;
  };

  // No set: shared as a saved design with its frame's SKU.
  EXPECT_TRUE(shared(0));
  EXPECT_EQ(social->shareType, "mydesign");
  EXPECT_EQ(social->sku, "TVA-22B-390-252");
  EXPECT_EQ(social->mode, "sunglass");
  EXPECT_EQ(social->previewPathA(), (Vesk::projectDir() / "1700000000004" / "preview_01.png").string());

  // A set no list held yet (as right after a start): its frame type's list is fetched first,
  // so the design is shared as the finished-design preview shares it.
  ASSERT_FALSE(Vesk::model().collaboration()->hasPsGroupDataById("20000001"));
  // The list has to be fetched and the chooser opened within the half second that shared() waits.
  // The assertion before it makes sure that the set really was unknown, or no fetch would be
  // tested.
  EXPECT_TRUE(shared(1));
  EXPECT_EQ(social->sharePsGroupId, "20000001");

  // Restricted from sharing, or not listed: refused with 122/123, no chooser.
  for (int row : {2, 3}) {
    EXPECT_FALSE(shared(row)) << row;
    EXPECT_EQ(alertTitle(), VeskStr::getStringById("122"));
    EXPECT_EQ(display::VeskAlert::getInstance()->messageField()->text(), VeskStr::getStringById("123"));
    // A refusal must come before the social model is filled, or the next share would start from
    // the refused design's data.
    EXPECT_EQ(social->sku, "unchanged");
    // While the alert shows, share is ignored.
    EXPECT_FALSE(shared(0));
    // Row 0 was shareable above and is refused just now because of the alert. It must be closed
    // here, or the next row would be ignored for the same reason instead of being refused for its
    // own.
    tapOn(*display::VeskAlert::getInstance()->singleArea());
    run(0.5);
  }
}

TEST_F(MypageScreenTest, EditReopensEachDesignInTheEditorOfItsType) {
  // Two designs saved through the design store: one eyeglass, one sunglass.
  auto custom = Vesk::model().custom();
  // Saving reports back through a callback. The helper gives it two seconds and returns false if
  // it has not been called by then, which stops the test at the assertion.
  auto save = [&] {
    bool done = false;
    custom->save([&done] { done = true; }, "save");
    run(2);
    return done;
  };
  // The mode comes first, then the frame, then the print: the same steps are repeated below for a
  // sunglass.
  custom->setMode("temple");
  custom->view3d()->setGlasses(std::make_shared<datas::custom::GlassesFrame>("normal", "PVA-21B-847", "84"));
  custom->fixOuterLeftBitmapData = std::make_shared<runtime::bitmap::BitmapData>(1573, 312, true, 0xFF00FF00);
  custom->drawFixDataToEditData();
  ASSERT_TRUE(save());
  // Copied as a string, because the second save gives the custom model another directory.
  const std::string eyeglass = custom->customData()->directory;
  // Without this the second save would work on the design still being edited. The two directories
  // are compared below to make sure that two designs exist.
  Vesk::model().clearEditDataAll();
  custom->setMode("sunglass");
  custom->view3d()->setGlasses(std::make_shared<datas::custom::GlassesFrame>("sunglass", "TVA-22B-390", "94"));
  custom->fixSunglassBitmapData = models::custom::CustomModel::createEmptySunglassPrintData();
  custom->fixSunglassBitmapData->fillRect({100, 200, 300, 100}, 0xFF123456);
  ASSERT_TRUE(save());
  const std::string sunglass = custom->customData()->directory;
  ASSERT_NE(eyeglass, sunglass);

  struct Case {
    std::string directory, path;
  };
  // The sunglass design is opened first and the eyeglass one after it, so the second round must
  // also switch the editor's type.
  for (const Case& c : {Case{sunglass, "sunglass_custom/index"}, Case{eyeglass, "menu/part/index"}}) {
    goTo("mypage/index");
    std::shared_ptr<casts::mypage::index::ItemCast> row;
    // Searched by directory, since the order of two designs saved so close together is not what
    // this test is about. Unused rows have no data, hence the null check.
    for (auto& item : list()->items())
      if (item->data() && item->data()->directory == c.directory) row = item;
    ASSERT_TRUE(row) << c.directory;
    row->edit();
    // The list is locked as soon as editing starts, so a second tap cannot open another design
    // while this one loads.
    EXPECT_FALSE(list()->container()->touchable());
    // Loading takes a varying number of frames, so the loop waits for the path and gives up after
    // 600. The check behind it then reports the path that was reached.
    for (int i = 0; i < 600 && Vesk::manager()->path() != c.path; ++i) frame();
    EXPECT_EQ(Vesk::manager()->path(), c.path);
    // Lets the arrival finish before the next round goes back to my page.
    run(1);
  }
}

}  // namespace
}  // namespace vesk::testing
