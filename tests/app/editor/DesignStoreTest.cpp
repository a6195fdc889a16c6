/*
 * Saves designs through the editor's model and opens them again, checking the files in the design
 * folder, the database row, the calls to the service and what the user is told. A save writes the
 * pictures and glasses.json into a folder named in the record, keeps a row for it and registers
 * the design with the service; opening goes the other way. The tests break one part at a time and
 * expect the earlier state to survive, an alert to show and the caller's cancel callback to run.
 * Work finishes on the loop, so it has to run before results are read.
 */
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <thread>

#include <nlohmann/json.hpp>

#include "EditorFixture.h"
#include "app/commands/sql/SQLCommand.h"
#include "app/utils/DateUtil.h"
#include "runtime/services/Files.h"

namespace vesk::testing {
namespace {

using runtime::bitmap::BitmapData;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

class DesignStoreTest : public EditorFixture {
 protected:
  // A print that tells left from right: a red block near the left end, a blue one near the
  // right end, a green band in the middle (inside every print area).
  static Bitmap markedPrint(std::uint32_t middle) {
    // The tests probe fixed points of these blocks: (250, 150) red, (1250, 150) blue and (700,
    // 160) in the band. In a mirrored picture x becomes 1572 - x, so red is then found at 1322.
    // The rest stays transparent, which shows whether saving puts white behind it.
    auto print = std::make_shared<BitmapData>(1573, 312, true, 0x00000000);
    print->fillRect({200, 120, 100, 60}, 0xFFFF0000);
    print->fillRect({1200, 120, 100, 60}, 0xFF0000FF);
    print->fillRect({600, 140, 300, 40}, middle);
    return print;
  }

  // Sets up an unsaved eyeglass design with prints on the two left faces and none on the right
  // ones, so one save covers both painted and empty faces. The inner band has its own colour, so
  // exchanged faces are noticed. The committed prints are set first, since drawFixDataToEditData()
  // works from them.
  void eyeglassDesign(std::uint32_t middle = 0xFF00FF00) {
    custom_->setMode("temple");
    custom_->view3d()->setGlasses(std::make_shared<datas::custom::GlassesFrame>("normal", "PVA-21B-847", "84"));
    custom_->fixOuterLeftBitmapData = markedPrint(middle);
    custom_->fixInnerLeftBitmapData = markedPrint(0xFF808000);
    custom_->fixOuterRightBitmapData = nullptr;
    custom_->fixInnerRightBitmapData = nullptr;
    custom_->drawFixDataToEditData();
    custom_->setEditPart("none");
  }

  // An exact comparison without tolerance; the sizes are compared first so that the loop stays
  // inside both bitmaps.
  static bool samePixels(const BitmapData& a, const BitmapData& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
    return true;
  }

  // Needs a file that can be read, as the optional is used unchecked; text that is not JSON makes
  // parse throw.
  static Json json(const fs::path& file) { return Json::parse(*runtime::services::Files::read(file)); }

  // Every file under a folder with its bytes (a folder entry as "<folder>").
  static std::map<std::string, std::string> contents(const fs::path& dir) {
    // Keyed by relative path and sorted, so two snapshots compare equal whatever order the folder
    // is listed in. A file that cannot be read gets a marker and still counts as an entry.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      out[fs::relative(e.path(), dir).string()] =
          e.is_directory() ? std::string("<folder>") : runtime::services::Files::read(e.path()).value_or("<unreadable>");
    return out;
  }

  // A real, small PNG of a huge size: one-bit grey rows, 16384 x 16384 (an RGBA decode is 1 GB).
  static void writeHugePng(const fs::path& file) {
    FILE* f = std::fopen(file.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, 16384, 16384, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One bit per pixel makes a row 2048 bytes. The same black row is written 16384 times, 32 MB
    // of raw data that compresses to a small file, so the file's size gives no hint of what
    // decoding it costs.
    std::vector<png_byte> row(16384 / 8, 0);
    for (int y = 0; y < 16384; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
  }

  // Red pixels of the alert's panel across the middle of the composed frame.
  int alertRedInFrame() {
    compositor_.compose();
    const auto* frame = compositor_.frame();
    int n = 0;
    // Every fourth pixel in both directions: 40 rows of 105, 4200 samples. The caller asks for
    // more than 2000 red ones, so the panel has to cover about half of the area.
    for (int y = 400; y < 560; y += 4)
      for (int x = 60; x < 480; x += 4) {
        const auto c = frame->getPixel(x, y);
        n += ((c >> 16) & 0xFF) > 150 && ((c >> 8) & 0xFF) < 90 && (c & 0xFF) < 110;
      }
    return n;
  }
};

TEST_F(DesignStoreTest, SaveThenOpenGivesTheSamePrintsAndRecord) {
  eyeglassDesign();
  // A face painted all over: the margin covers what lies outside its print area.
  custom_->fixInnerRightBitmapData = std::make_shared<BitmapData>(1573, 312, true, 0xFF000080);
  // Taken before the save as the lower limit for the dates. The row holds whole seconds, so this
  // is rounded down for the check: a save at 5.7 s is stored as 5 s, which would otherwise look
  // earlier than its own start.
  const auto before = std::chrono::system_clock::now();
  ASSERT_TRUE(saveAndWait());
  // Four steps of the saving overlay for the four faces.
  EXPECT_EQ(display::SaveOrSending::getInstance()->clip()->currentFrame(), 5);
  EXPECT_TRUE(logged("保存しました"));
  EXPECT_TRUE(logged("保存先＞"));

  auto list = rows();
  ASSERT_EQ(list.size(), 1u);
  auto row = list.front();
  const auto data = custom_->customData();
  ASSERT_TRUE(data);
  EXPECT_EQ(row->directory, data->directory);
  // Thirteen digits, the creation time in milliseconds.
  EXPECT_TRUE(std::regex_match(row->directory, std::regex("[0-9]{13}")));
  EXPECT_EQ(row->id, data->id);
  EXPECT_FALSE(row->designId.empty());
  EXPECT_EQ(row->designId, data->designId);
  // The row's dates are the record's, as the table writes them (whole seconds).
  EXPECT_EQ(utils::DateUtil::dateToSqliteFormat(row->createDate), utils::DateUtil::dateToSqliteFormat(data->createDate));
  EXPECT_EQ(utils::DateUtil::dateToSqliteFormat(row->editDate), utils::DateUtil::dateToSqliteFormat(data->editDate));
  EXPECT_GE(row->createDate, std::chrono::floor<std::chrono::seconds>(before));
  EXPECT_GE(row->editDate, row->createDate);

  const fs::path folder = folderOf(*row);
  for (const char* name : {"outer_left.png", "outer_right.png", "inner_left.png", "inner_right.png", "texture.png",
                           "preview_01.png", "preview_02.png", "glasses.json"})
    EXPECT_TRUE(fs::exists(folder / name)) << name;
  // No set is in use and this is an eyeglass design, so neither of these files belongs in the
  // folder.
  EXPECT_FALSE(fs::exists(folder / "collaboration.json"));
  EXPECT_FALSE(fs::exists(folder / "sunglass_lens.png"));

  const Json glasses = json(folder / "glasses.json");
  EXPECT_EQ(glasses["sku"], "PVA-21B-847-84");
  EXPECT_EQ(glasses["type"], "normal");
  EXPECT_EQ(glasses["id"], "PVA-21B-847");
  EXPECT_EQ(glasses["colorCode"], "84");
  EXPECT_EQ(glasses["colorName"], "brown");
  EXPECT_EQ(glasses["myDesignId"], row->designId);

  // Outer faces as drawn, inner faces mirrored, all on opaque white; an empty face is white
  // with its margin only.
  auto outerLeft = readPng(folder / "outer_left.png");
  auto innerLeft = readPng(folder / "inner_left.png");
  auto outerRight = readPng(folder / "outer_right.png");
  ASSERT_EQ(outerLeft->width(), 1573);
  ASSERT_EQ(outerLeft->height(), 312);
  EXPECT_EQ(outerLeft->getPixel32(250, 150), 0xFFFF0000u);
  EXPECT_EQ(outerLeft->getPixel32(1250, 150), 0xFF0000FFu);
  EXPECT_EQ(outerLeft->getPixel32(700, 160), 0xFF00FF00u);
  EXPECT_EQ(outerLeft->getPixel32(700, 60), 0xFFFFFFFFu);
  // The inner faces are stored mirrored: print column 250 is file column 1572 - 250 = 1322, and
  // the blue block moves from the right end to the left.
  EXPECT_EQ(innerLeft->getPixel32(1572 - 250, 150), 0xFFFF0000u);
  EXPECT_EQ(innerLeft->getPixel32(1572 - 1250, 150), 0xFF0000FFu);
  EXPECT_EQ(innerLeft->getPixel32(1572 - 700, 160), 0xFF808000u);
  EXPECT_EQ(outerRight->getPixel32(700, 160), 0xFFFFFFFFu);
  EXPECT_EQ(outerRight->getPixel32(0, 0), 0xFFFFFFFFu);
  auto innerRight = readPng(folder / "inner_right.png");
  // This face was painted to its edges. The colour is there in the middle, while the corners, 2
  // pixels in, are white because the margin lies over the print.
  EXPECT_EQ(innerRight->getPixel32(786, 156), 0xFF000080u);
  EXPECT_EQ(innerRight->getPixel32(2, 2), 0xFFFFFFFFu);
  EXPECT_EQ(innerRight->getPixel32(1570, 309), 0xFFFFFFFFu);
  auto texture = readPng(folder / "texture.png");
  EXPECT_GT(texture->width(), 0);
  // Encoded on worker threads, the files still hold the working images exactly.
  if (auto working = custom_->view3d()->textureBitmapData()) {
    EXPECT_TRUE(samePixels(*texture, *working));
  }
  // Composing the same print again must give the stored picture, which ties the file to
  // composeFace() and not just to the few points probed above.
  const auto composed = net::VeskExplorer::composeFace(custom_->fixOuterLeftBitmapData, false, true);
  EXPECT_TRUE(samePixels(*outerLeft, *composed));

  // Open: the committed prints come back unmirrored, and saving again without edits writes
  // the same images pixel for pixel, into the same folder and row.
  std::map<std::string, Bitmap> first;
  for (const char* name : {"outer_left.png", "outer_right.png", "inner_left.png", "inner_right.png"})
    first[name] = readPng(folder / name);
  // Empties the editor, so the prints found after loading can have come from nowhere but the
  // files.
  Vesk::model().clearEditDataAll();
  bool cancelled = false;
  custom_->loadProject(row, [&cancelled] { cancelled = true; });
  run(3);
  ASSERT_FALSE(cancelled);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
  EXPECT_EQ(custom_->mode(), "temple");
  ASSERT_TRUE(custom_->view3d()->glasses());
  EXPECT_EQ(custom_->view3d()->glasses()->sku(), "PVA-21B-847-84");
  ASSERT_TRUE(custom_->fixInnerLeftBitmapData);
  // Back at column 250: loading undoes the mirroring. If it did not, each further save would flip
  // the inner faces once more, and the comparison at the end of this test would fail.
  EXPECT_EQ(custom_->fixInnerLeftBitmapData->getPixel32(250, 150), 0xFFFF0000u);
  EXPECT_EQ(custom_->fixInnerLeftBitmapData->getPixel32(1250, 150), 0xFF0000FFu);
  EXPECT_EQ(custom_->fixOuterLeftBitmapData->getPixel32(700, 160), 0xFF00FF00u);
  EXPECT_FALSE(custom_->fixSunglassBitmapData);
  // The very record that was passed in becomes the current one, which is why the next save goes to
  // the same folder and row.
  EXPECT_EQ(custom_->customData(), row);

  // Kept as text before the second save, which may change this record. Dates in this format sort
  // as text in order of time; the check allows equal values because both saves can fall within one
  // second.
  const std::string firstEdit = utils::DateUtil::dateToSqliteFormat(row->editDate);
  ASSERT_TRUE(saveAndWait());
  auto again = rows();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again.front()->directory, row->directory);
  EXPECT_EQ(again.front()->designId, row->designId);
  EXPECT_GE(utils::DateUtil::dateToSqliteFormat(again.front()->editDate), firstEdit);
  for (auto& [name, image] : first) EXPECT_TRUE(samePixels(*image, *readPng(folder / name))) << name;
}

TEST_F(DesignStoreTest, SunglassDesignStoresItsLensPrintAsTexture) {
  custom_->setMode("sunglass");
  custom_->view3d()->setGlasses(std::make_shared<datas::custom::GlassesFrame>("sunglass", "TVA-22B-390", "94"));
  custom_->fixSunglassBitmapData = models::custom::CustomModel::createEmptySunglassPrintData();
  // Covers x 100..400 and y 200..300, so the probe at (200, 250) lies inside it in the stored file
  // as well as after opening.
  custom_->fixSunglassBitmapData->fillRect({100, 200, 300, 100}, 0xFF123456);
  ASSERT_TRUE(saveAndWait("send"));
  // The sending overlay went one step on three times (from its first frame).
  EXPECT_EQ(display::SaveOrSending::getInstance()->clip()->currentFrame(), 4);
  const fs::path folder = folderOf(*custom_->customData());
  auto texture = readPng(folder / "texture.png");
  EXPECT_TRUE(samePixels(*texture, *custom_->fixSunglassBitmapData));
  auto lens = readPng(folder / "sunglass_lens.png");
  EXPECT_EQ(lens->width(), 1558);
  EXPECT_EQ(lens->getPixel32(200, 250), 0xFF123456u);
  EXPECT_FALSE(fs::exists(folder / "outer_left.png"));
  EXPECT_EQ(json(folder / "glasses.json")["type"], "sunglass");

  // Opened from an eyeglass session: lens mode, the lens print back, no face prints.
  auto row = rows().front();
  Vesk::model().clearEditDataAll();
  custom_->setMode("temple");
  // A leftover face print from the eyeglass session; opening the sunglass design has to clear it,
  // or it would be saved along with the lens.
  custom_->fixOuterLeftBitmapData = markedPrint(0xFF00FF00);
  bool cancelled = false;
  custom_->loadProject(row, [&cancelled] { cancelled = true; });
  run(4);
  ASSERT_FALSE(cancelled);
  EXPECT_EQ(custom_->mode(), "sunglass");
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/index");
  EXPECT_FALSE(custom_->fixOuterLeftBitmapData);
  ASSERT_TRUE(custom_->fixSunglassBitmapData);
  EXPECT_EQ(custom_->fixSunglassBitmapData->getPixel32(200, 250), 0xFF123456u);
  ASSERT_TRUE(custom_->sunglassBitmapData());
  EXPECT_EQ(custom_->sunglassBitmapData()->getPixel32(200, 250), 0xFF123456u);
  EXPECT_EQ(custom_->view3d()->glasses()->id(), "TVA-22B-390");
}

// The first save registers the design: the service gets each face's print under the image
// number the facade gives it, inner and outer, left and right each in its own place.
TEST_F(DesignStoreTest, FirstRegistrationHandsEachFaceUnderItsOwnImageNumber) {
  eyeglassDesign();
  // With the two left faces from eyeglassDesign() all four prints now differ, so the file
  // comparison below can tell one face from another.
  custom_->fixOuterRightBitmapData = markedPrint(0xFF00FFFF);
  custom_->fixInnerRightBitmapData = markedPrint(0xFFFF00FF);
  custom_->drawFixDataToEditData();
  ASSERT_TRUE(saveAndWait());
  const auto row = rows().front();
  ASSERT_FALSE(row->designId.empty());
  const fs::path folder = folderOf(*row);
  const Json mine = Json::parse(*service_->call("getMyDesigns", std::nullopt, std::nullopt));
  ASSERT_EQ(mine["myDesigns"].size(), 1u) << mine.dump();
  const Json& design = mine["myDesigns"][0];
  EXPECT_EQ(design["myDesignId"], row->designId);
  const auto bytes = [](const fs::path& file) { return runtime::services::Files::read(file).value_or(""); };
  // Image number and the file expected under it. The previews are numbered in reverse, 1 for
  // preview_02 and 2 for preview_01, and the right faces come before the left ones.
  const std::pair<int, const char*> numbering[] = {{1, "preview_02.png"}, {2, "preview_01.png"},
                                                   {3, "inner_right.png"}, {4, "inner_left.png"},
                                                   {5, "outer_right.png"}, {6, "outer_left.png"},
                                                   {7, "texture.png"}};
  for (const auto& [n, file] : numbering) {
    const std::string key = "myDesignImage" + std::to_string(n) + "Url";
    ASSERT_TRUE(design.contains(key)) << key;
    // The test service answers with file URLs. Cutting off the scheme leaves a path, so the
    // registered bytes can be compared with those in the design folder.
    const std::string url = design[key];
    EXPECT_EQ(bytes(url.substr(std::string("file://").size())), bytes(folder / file)) << key << " is " << file;
  }
  // The four faces are four different files, so a swap would show.
  EXPECT_NE(bytes(folder / "inner_left.png"), bytes(folder / "inner_right.png"));
  EXPECT_NE(bytes(folder / "outer_left.png"), bytes(folder / "inner_left.png"));
  EXPECT_NE(bytes(folder / "outer_right.png"), bytes(folder / "outer_left.png"));
}

TEST_F(DesignStoreTest, FailedFirstRegistrationKeepsTheDesignAndIsNotReportedSaved) {
  eyeglassDesign();
  // The service answers the registration with an error code, so everything kept on the device is
  // done and only the last part of the save fails.
  service_->faults().setCode("saveMyDesigns", 1, "system error");
  EXPECT_FALSE(saveAndWait());
  EXPECT_FALSE(logged("保存しました"));
  EXPECT_TRUE(logged(VeskStr::getStringById("016")));
  EXPECT_TRUE(Vesk::model().isAlertShowing);

  // Nothing is lost: folder, files, glasses.json and the row are there, without a my-design.
  auto list = rows();
  ASSERT_EQ(list.size(), 1u);
  // An empty design id is the mark of a design that is kept but not registered; glasses.json holds
  // the same empty value.
  EXPECT_TRUE(list.front()->designId.empty());
  const fs::path folder = folderOf(*list.front());
  EXPECT_TRUE(fs::exists(folder / "outer_left.png"));
  EXPECT_EQ(json(folder / "glasses.json")["myDesignId"], "");

  // The next save registers it, in the same folder and row.
  display::VeskAlert::resetInstance();
  Vesk::model().isAlertShowing = false;
  service_->faults().clear();
  EXPECT_TRUE(saveAndWait());
  auto after = rows();
  ASSERT_EQ(after.size(), 1u);
  // The retry must register the existing design and not create a second one beside it.
  EXPECT_EQ(after.front()->directory, list.front()->directory);
  EXPECT_FALSE(after.front()->designId.empty());
  EXPECT_EQ(json(folder / "glasses.json")["myDesignId"], after.front()->designId);
}

TEST_F(DesignStoreTest, FailedUpdateOfARegisteredDesignIsToldAsAFailedRegistration) {
  eyeglassDesign();
  ASSERT_TRUE(saveAndWait());
  auto list = rows();
  ASSERT_EQ(list.size(), 1u);
  const std::string myDesignId = list.front()->designId;
  ASSERT_FALSE(myDesignId.empty());
  const fs::path folder = folderOf(*list.front());

  // Two ways to fail: no answer at all, and an answer with an error code. The user has to be told
  // the same for both.
  for (const char* fault : {"offline", "code"}) {
    SCOPED_TRACE(fault);
    if (std::string(fault) == "offline")
      service_->faults().setOffline("updateMyDesigns");
    else
      service_->faults().setCode("updateMyDesigns", 1, "system error");
    // The log is emptied so that the messages found below come from this round and not from the
    // one before.
    log_.clear();
    EXPECT_FALSE(saveAndWait());
    EXPECT_FALSE(logged("保存しました"));
    EXPECT_TRUE(logged(VeskStr::getStringById("016")));
    EXPECT_TRUE(Vesk::model().isAlertShowing);
    // Kept as it was registered: the same row, folder and my-design.
    auto after = rows();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after.front()->directory, list.front()->directory);
    // A failed update must not clear the id. An empty one would make the next save register the
    // design a second time.
    EXPECT_EQ(after.front()->designId, myDesignId);
    EXPECT_EQ(json(folder / "glasses.json")["myDesignId"], myDesignId);
    display::VeskAlert::resetInstance();
    Vesk::model().isAlertShowing = false;
  }
  service_->faults().clear();
  EXPECT_TRUE(saveAndWait());
}

// A design that could not be kept is never reported saved, whichever part of keeping it fails.
TEST_F(DesignStoreTest, SaveThatCannotKeepTheDesignIsNotReportedSaved) {
  struct Case {
    // breakStore runs after the design is set up and right before the save, so the save is the
    // first to meet the damage.
    const char* name;
    std::function<void()> breakStore;
  };
  const std::vector<Case> cases{
      {"row cannot be written",
       [] { std::make_shared<commands::sql::SQLCommand>(Vesk::sqlConnection(), "DROP TABLE recode")->execute(); }},
      {"folder cannot be made",
       [this] {
         auto record = std::make_shared<datas::custom::CustomData>();
         record->directory = "1700000000001";
         custom_->setCustomData(record);
         // A plain file already has the folder's name, so the folder cannot be created. The record
         // is set by hand to make that name known beforehand.
         std::ofstream(Vesk::projectDir() / record->directory) << "a file where the folder goes";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings back the table dropped by the case before, so a round fails for its own reason alone.
    // Clearing the record likewise makes the round start from an unsaved design.
    std::make_shared<commands::sql::SQLCreateTable>(Vesk::sqlConnection())->execute();
    custom_->setCustomData(nullptr);
    eyeglassDesign();
    c.breakStore();
    log_.clear();
    EXPECT_FALSE(saveAndWait());
    EXPECT_FALSE(logged("保存しました"));
    EXPECT_TRUE(logged("design save failed"));
    EXPECT_TRUE(Vesk::model().isAlertShowing);
    EXPECT_TRUE(display::VeskAlert::getInstance()->isShowing());
    display::VeskAlert::resetInstance();
    Vesk::model().isAlertShowing = false;
  }
}

TEST_F(DesignStoreTest, CollaborationFileFollowsTheDesignsUseOfASet) {
  eyeglassDesign();
  // Captured by reference in the hook below, so resetting it later changes what the next save is
  // given without setting a new hook.
  std::optional<Json> used = Json{{"psGroupId", "10000001"},
                                  {"usePsData",
                                   {{"patterns",
                                     {{"patternInnerLeft", Json::array()},
                                      {"patternInnerRight", Json::array()},
                                      {"patternOuterLeft", Json::array({"p1"})},
                                      {"patternOuterRight", Json::array()},
                                      {"patternLens", Json::array()}}},
                                    {"stamps", Json::object()}}}};
  // The hooks belong to the class and not to one explorer: a value means that the design uses a
  // set, and an empty optional means that it uses none.
  net::VeskExplorer::collaboration.saveObject = [&used] { return used; };
  ASSERT_TRUE(saveAndWait());
  const fs::path folder = folderOf(*custom_->customData());
  ASSERT_TRUE(fs::exists(folder / "collaboration.json"));
  EXPECT_EQ(json(folder / "collaboration.json")["psGroupId"], "10000001");

  // The set is dropped: the earlier file must not bring it back on open.
  used.reset();
  ASSERT_TRUE(saveAndWait());
  EXPECT_FALSE(fs::exists(folder / "collaboration.json"));
}

TEST_F(DesignStoreTest, OpenRestoresTheSavedSetOrCancels) {
  eyeglassDesign();
  auto& sets = net::VeskExplorer::collaboration;
  sets.saveObject = [] { return std::optional<Json>(Json{{"psGroupId", "00000000"}, {"usePsData", Json::object()}}); };
  ASSERT_TRUE(saveAndWait());
  auto row = rows().front();

  // The set is gone from the list (or out of its window): nothing is opened.
  int cleared = 0;
  // Filled by the fake restore, to show that the frame type and the set id read from the folder
  // are what is asked for.
  std::string askedType, askedSet;
  bool available = false;
  int copyrights = 0;
  sets.clear = [&cleared] { ++cleared; };
  // Answers at once with the current value of the flag, which is false for the first open and true
  // for the second. The open has to wait for this answer before it takes anything from the design.
  sets.restore = [&](const std::string& type, const Json& object, std::function<void(bool)> done) {
    askedType = type;
    askedSet = object["psGroupId"];
    done(available);
  };
  sets.loadCopyright = [&copyrights](std::function<void()> done) {
    ++copyrights;
    done();
    return true;
  };
  bool cancelled = false;
  custom_->loadProject(row, [&cancelled] { cancelled = true; });
  run(1);
  EXPECT_TRUE(cancelled);
  // The refused set must not stay behind in the session; how often it is cleared is left open.
  EXPECT_GE(cleared, 1);
  EXPECT_EQ(askedType, "normal");
  EXPECT_EQ(askedSet, "00000000");
  EXPECT_TRUE(logged(VeskStr::getStringById("121")));
  EXPECT_NE(Vesk::manager()->path(), "menu/part/index");

  display::VeskAlert::resetInstance();
  Vesk::model().isAlertShowing = false;
  available = true;
  cancelled = false;
  custom_->loadProject(row, [&cancelled] { cancelled = true; });
  run(3);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(copyrights, 1);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
}

TEST_F(DesignStoreTest, OpenNeverLeavesItsCallerWaiting) {
  eyeglassDesign();
  // A frame whose model file was never downloaded.
  custom_->view3d()->setGlasses(std::make_shared<datas::custom::GlassesFrame>("normal", "KVA-22B-418", "84"));
  ASSERT_TRUE(saveAndWait());
  auto row = rows().front();
  const fs::path folder = folderOf(*row);
  int cancels = 0;
  custom_->loadProject(row, [&cancels] { ++cancels; });
  run(3);
  // A count and not a flag, so a callback that runs twice is noticed as well as one that does not
  // run.
  EXPECT_EQ(cancels, 1);
  EXPECT_NE(Vesk::manager()->path(), "menu/part/index");
  EXPECT_FALSE(Vesk::model().isModalShowing());

  // No readable "glasses.json": the alert of a design that cannot be found.
  display::VeskAlert::resetInstance();
  Vesk::model().isAlertShowing = false;
  // An opened brace and nothing more, so the file exists but does not parse. The counter goes on
  // from the first open, hence 2 below.
  std::ofstream(folder / "glasses.json") << "{";
  custom_->loadProject(row, [&cancels] { ++cancels; });
  run(0.5);
  EXPECT_EQ(cancels, 2);
  EXPECT_TRUE(logged(VeskStr::getStringById("120")));
}

TEST_F(DesignStoreTest, OpenOfAFolderWithABadCollaborationFileCancels) {
  eyeglassDesign();
  ASSERT_TRUE(saveAndWait());
  auto row = rows().front();
  // The folder was saved without a set, so this file is the one thing wrong with it. Text that
  // does not parse must be treated as an error and not as a design without a set.
  std::ofstream(folderOf(*row) / "collaboration.json") << "not json";
  bool cancelled = false;
  custom_->loadProject(row, [&cancelled] { cancelled = true; });
  run(1);
  EXPECT_TRUE(cancelled);
  // The load error, not the text of a set out of its period.
  EXPECT_TRUE(logged(VeskStr::getStringById("120")));
  EXPECT_FALSE(logged(VeskStr::getStringById("121")));
  EXPECT_NE(Vesk::manager()->path(), "menu/part/index");
}

TEST_F(DesignStoreTest, OpenOfADamagedFolderEndsInTheLoadErrorAndChangesNothing) {
  eyeglassDesign();
  ASSERT_TRUE(saveAndWait());
  auto eyeglass = rows().front();
  // Folder names are creation milliseconds: the second design gets its own.
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // Without a current record the next save makes a new one; otherwise it would go into the
  // eyeglass design's folder.
  custom_->setCustomData(nullptr);
  custom_->setMode("sunglass");
  custom_->view3d()->setGlasses(std::make_shared<datas::custom::GlassesFrame>("sunglass", "TVA-22B-390", "94"));
  custom_->fixSunglassBitmapData = models::custom::CustomModel::createEmptySunglassPrintData();
  ASSERT_TRUE(saveAndWait());
  auto all = rows();
  ASSERT_EQ(all.size(), 2u);
  // Picks the other row by its folder name, so the test does not depend on the order in which the
  // rows come back.
  auto sunglass = all[0]->directory == eyeglass->directory ? all[1] : all[0];
  // Untouched copies of both folders. Each case starts from them, and the last step uses them to
  // show that the designs themselves can be opened.
  const fs::path backup = dir_.path() / "backup";
  fs::create_directories(backup);
  fs::copy(folderOf(*eyeglass), backup / "eyeglass", fs::copy_options::recursive);
  fs::copy(folderOf(*sunglass), backup / "sunglass", fs::copy_options::recursive);

  // Keeps the first half of the file, so a picture still begins like a PNG and the damage shows
  // only when it is decoded to the end.
  auto cut = [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); };
  auto garbage = [](const fs::path& f) { std::ofstream(f) << "not a picture at all"; };
  auto folder = [](const fs::path& f) {
    fs::remove(f);
    fs::create_directory(f);
  };
  auto missing = [](const fs::path& f) { fs::remove(f); };
  // A perfectly valid picture, one row higher than the 312 a face has: decoding works, so the size
  // itself has to be checked.
  auto wrongSize = [](const fs::path& f) {
    runtime::bitmap::PngCodec::writeFile(BitmapData(1573, 313, false, 0xFFFFFFFF), f);
  };
  auto huge = [](const fs::path& f) { writeHugePng(f); };
  // Valid JSON past 1 MB.
  auto oversized = [](const fs::path& f) {
    std::string text = *runtime::services::Files::read(f);
    // The spaces go in before the last character, the closing brace, so the text is still valid
    // JSON. At 1048577 of them the file passes 1 MB however short it was, and only a limit on size
    // can refuse it.
    text.insert(text.size() - 1, std::string((1 << 20) + 1, ' '));
    std::ofstream(f) << text;
  };
  auto oversizedSet = [](const fs::path& f) {
    std::ofstream(f) << R"({"psGroupId":"00000000","usePsData":{}})" << std::string((1 << 20) + 1, ' ');
  };
  struct Case {
    const char* name;
    bool sunglass;
    const char* file;
    std::function<void(const fs::path&)> damage;
    const char* message;
  } cases[] = {
      {"cut face", false, "outer_left.png", cut, "120"},
      {"garbage face", false, "inner_left.png", garbage, "120"},
      {"face is a folder", false, "outer_right.png", folder, "120"},
      {"missing face", false, "inner_right.png", missing, "120"},
      {"face of another size", false, "outer_left.png", wrongSize, "120"},
      {"face of 16384 x 16384", false, "outer_left.png", huge, "120"},
      {"cut lens", true, "sunglass_lens.png", cut, "120"},
      {"lens of 16384 x 16384", true, "sunglass_lens.png", huge, "120"},
      {"glasses.json over 1 MB", false, "glasses.json", oversized, "120"},
      {"collaboration.json over 1 MB", false, "collaboration.json", oversizedSet, "120"},
  };
  int seen = 0;
  // Would accept the set if it were asked. The counter has to stay at 0, which shows that the
  // oversized file is turned down earlier.
  net::VeskExplorer::collaboration.restore = [&seen](const std::string&, const Json&, std::function<void(bool)> done) {
    ++seen;
    done(true);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto row = c.sunglass ? sunglass : eyeglass;
    const fs::path dir = folderOf(*row);
    // Put back from the copy before the damage is done, so the cases do not add up and their order
    // does not matter.
    fs::remove_all(dir);
    fs::copy(backup / (c.sunglass ? "sunglass" : "eyeglass"), dir, fs::copy_options::recursive);
    c.damage(dir / c.file);
    // Taken after the damage and before the open: the loader must neither repair nor delete
    // anything in a folder it cannot read.
    const auto before = contents(dir);
    display::VeskAlert::resetInstance();
    Vesk::model().isAlertShowing = false;
    Vesk::model().clearEditDataAll();
    custom_->setMode("temple");
    const std::string scene = Vesk::manager()->path();
    // The pointers are compared afterwards, so even an equal print in a new bitmap would count as
    // a change.
    const auto outerLeft = custom_->fixOuterLeftBitmapData;
    const auto lens = custom_->fixSunglassBitmapData;

    int cancels = 0;
    custom_->loadProject(row, [&cancels] { ++cancels; });
    run(1);
    EXPECT_EQ(cancels, 1);
    auto alert = display::VeskAlert::getInstance();
    ASSERT_TRUE(alert->isShowing());
    EXPECT_EQ(alert->titleField()->text(), VeskStr::getStringById("071"));
    EXPECT_EQ(alert->messageField()->text(), VeskStr::getStringById(c.message));
    EXPECT_GT(alertRedInFrame(), 2000);
    EXPECT_FALSE(Vesk::model().isModalShowing());
    // Nothing of the design was taken, and its folder is as it was.
    EXPECT_EQ(Vesk::manager()->path(), scene);
    EXPECT_EQ(custom_->mode(), "temple");
    EXPECT_EQ(custom_->fixOuterLeftBitmapData, outerLeft);
    EXPECT_EQ(custom_->fixSunglassBitmapData, lens);
    // Compared as a plain truth value, so a mismatch does not print the bytes of whole pictures.
    EXPECT_TRUE(contents(dir) == before);
  }
  EXPECT_EQ(seen, 0) << "an oversized set file is refused before it is used";

  // The folders as saved still open.
  fs::remove_all(folderOf(*eyeglass));
  fs::copy(backup / "eyeglass", folderOf(*eyeglass), fs::copy_options::recursive);
  display::VeskAlert::resetInstance();
  Vesk::model().isAlertShowing = false;
  Vesk::model().clearEditDataAll();
  bool cancelled = false;
  custom_->loadProject(eyeglass, [&cancelled] { cancelled = true; });
  run(3);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
}

TEST_F(DesignStoreTest, SaveStoppedHalfWayLeavesTheEarlierDesignReadable) {
  eyeglassDesign(0xFF00FF00);
  ASSERT_TRUE(saveAndWait());
  auto row = rows().front();
  const fs::path folder = folderOf(*row);
  const auto earlierOuter = readPng(folder / "outer_left.png");

  // A second save with other prints stops after its texture and previews were written and
  // before the faces were (the store goes away mid-run), and a crash left a stray
  // temporary file of a face.
  eyeglassDesign(0xFFFF00FF);
  // Points the second save at the folder and row of the first, so it would replace those files if
  // it ran to its end.
  custom_->setCustomData(row);
  const auto countOf = [this](const std::string& text) {
    return std::count(log_.begin(), log_.end(), text);
  };
  // Counted and not just looked for, because the log is not emptied after the first save. A rise
  // in the count means that the second save has got this far.
  const auto stepsBefore = countOf("4 / 5");
  custom_->save([] {}, "save");
  // Goes on one frame at a time and stops at the first sign of the step, before the save can move
  // on to the faces. The limit of 120 frames keeps a stuck save from hanging the test.
  for (int i = 0; i < 120 && countOf("4 / 5") == stepsBefore; ++i) frames(1);
  ASSERT_GT(countOf("4 / 5"), stepsBefore);
  // Both references are dropped, the model's and the fixture's. The frames after that give work
  // still under way the chance to write, which it must not do to the faces.
  custom_->setExplorer(nullptr);
  explorer_.reset();
  frames(60);
  std::ofstream(folder / ".outer_left.png.tmp-crash") << "half a png";
  EXPECT_TRUE(samePixels(*earlierOuter, *readPng(folder / "outer_left.png")));

  // Opening needs an explorer again, so a new one takes the place of the one that was dropped, as
  // after a restart.
  explorer_ = std::make_shared<net::VeskExplorer>(*custom_);
  custom_->setExplorer(explorer_);
  display::SaveOrSending::resetInstance();
  Vesk::model().clearEditDataAll();
  bool cancelled = false;
  custom_->loadProject(row, [&cancelled] { cancelled = true; });
  run(3);
  ASSERT_FALSE(cancelled);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
  // Green from the first save; the magenta band of the interrupted one would mean that its print
  // got through.
  EXPECT_EQ(custom_->fixOuterLeftBitmapData->getPixel32(700, 160), 0xFF00FF00u);
}

TEST_F(DesignStoreTest, RecordLoadsItsThumbnail) {
  eyeglassDesign();
  ASSERT_TRUE(saveAndWait());
  auto row = rows().front();
  int complete = 0;
  auto handler = framework::models::makeHandler([&complete] { ++complete; });
  row->add("gallery_load_complete", handler);
  row->load();
  // Loading has begun but not ended inside the call; the event comes when the loop runs.
  EXPECT_TRUE(row->isLoading);
  run(0.2);
  EXPECT_EQ(complete, 1);
  EXPECT_TRUE(row->isLoaded);
  EXPECT_FALSE(row->isLoading);
  ASSERT_TRUE(row->bitmapData());
  EXPECT_EQ(row->bitmapData()->width(), 800);
  // Lets go of the picture and of the handlers, so a gallery that drops a record need not remove
  // its own handler first.
  row->dispose();
  EXPECT_FALSE(row->bitmapData());
  EXPECT_FALSE(row->has("gallery_load_complete", handler));
}

TEST_F(DesignStoreTest, RecordLoadEndsAlsoWithoutAPicture) {
  eyeglassDesign();
  ASSERT_TRUE(saveAndWait());
  const auto saved = rows().front();
  const fs::path preview = folderOf(*saved) / "preview_01.png";
  struct Case {
    const char* name;
    std::string directory;
    std::function<void()> damage;
  } cases[] = {
      {"not a design folder name", "../x", [] {}},
      {"missing picture", saved->directory, [&] { fs::remove(preview); }},
      {"garbage picture", saved->directory, [&] { std::ofstream(preview) << "garbage"; }},
      {"picture is a folder", saved->directory, [&] {
         fs::remove(preview);
         fs::create_directory(preview);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage();
    auto record = std::make_shared<datas::custom::CustomData>();
    record->directory = c.directory;
    int complete = 0;
    auto handler = framework::models::makeHandler([&complete] { ++complete; });
    record->add("gallery_load_complete", handler);
    record->load();
    // The event must come later even when the name is refused at once, so that a caller can rely
    // on one order of events.
    EXPECT_EQ(complete, 0) << "never inside load()";
    run(0.2);
    EXPECT_EQ(complete, 1);
    EXPECT_FALSE(record->isLoading);
    EXPECT_TRUE(record->isLoaded);
    EXPECT_FALSE(record->bitmapData());
    record->remove("gallery_load_complete", handler);
  }
  // A record disposed before its ending hears nothing.
  auto record = std::make_shared<datas::custom::CustomData>();
  // Not a valid folder name, so this load too would end without a picture; disposing the record
  // before the loop runs must keep that ending from reaching the handler.
  record->directory = "abc";
  int complete = 0;
  auto handler = framework::models::makeHandler([&complete] { ++complete; });
  record->add("gallery_load_complete", handler);
  record->load();
  record->dispose();
  run(0.2);
  EXPECT_EQ(complete, 0);
}

TEST_F(DesignStoreTest, DeleteRemovesOnlyAPlainDesignFolder) {
  eyeglassDesign();
  ASSERT_TRUE(saveAndWait());
  auto row = rows().front();
  const fs::path folder = folderOf(*row);
  ASSERT_TRUE(fs::exists(folder / "glasses.json"));

  // Names that could reach outside a design's own folder delete nothing at all.
  const fs::path outside = Vesk::projectDir().parent_path() / "keep";
  fs::create_directories(outside);
  std::ofstream(outside / "file") << "x";
  // Empty and dotted names lead to the project folder or above it: "12/.." is the project folder
  // itself and "../keep" the folder made above. The others hold a separator, a space or letters
  // instead of digits.
  for (const std::string bad : {"", ".", "..", "../keep", "12/..", "/tmp", "12\\34", "1 2", "abc"}) {
    auto record = std::make_shared<datas::custom::CustomData>();
    // The ids are those of the real design, so a deletion that checked the name too late would
    // take its row or its registration, which the checks after the loop would show.
    record->id = row->id;
    record->designId = row->designId;
    record->directory = bad;
    EXPECT_FALSE(record->deleteFile()) << bad;
    run(0.2);
    EXPECT_TRUE(logged("refused")) << bad;
  }
  // The name has to be checked before the service is called, or the design would be gone there
  // while its folder remains.
  EXPECT_FALSE(logged("deleteMyDesigns"));
  EXPECT_TRUE(fs::exists(outside / "file"));
  EXPECT_TRUE(fs::exists(Vesk::sqlFile()));
  EXPECT_TRUE(fs::exists(folder / "glasses.json"));
  EXPECT_EQ(rows().size(), 1u);

  // A real design: row and folder go, with everything in it.
  EXPECT_TRUE(row->deleteFile());
  EXPECT_TRUE(logged("[VeskSdk]>deleteMyDesigns()"));
  // The folder and the row are checked after the loop has run, while the call to the service is
  // already in the log when deleteFile() returns.
  run(0.3);
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(rows().empty());
  EXPECT_TRUE(fs::exists(Vesk::projectDir()));

  // A folder already gone: the row still goes.
  custom_->setCustomData(nullptr);
  ASSERT_TRUE(saveAndWait());
  ASSERT_EQ(rows().size(), 1u);
  auto second = rows().front();
  fs::remove_all(folderOf(*second));
  // The first deletion logged the same line, so it has to go before the second one can be proved.
  log_.clear();
  EXPECT_TRUE(second->deleteFile());
  EXPECT_TRUE(logged("[VeskSdk]>deleteMyDesigns()"));
  run(0.3);
  EXPECT_TRUE(rows().empty());
}

}  // namespace
}  // namespace vesk::testing
