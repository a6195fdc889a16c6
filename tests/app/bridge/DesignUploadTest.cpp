#include "BridgeFixture.h"

#include "app/datas/custom/CustomData.h"
#include "app/datas/sdk/SnsImageData.h"
#include "app/external/sdk/CopyrightComposer.h"
#include "app/external/sdk/WireImageNumbering.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"

namespace vesk::testing {
namespace {

using external::sdk::CopyrightComposer;
using external::sdk::WireImageNumbering;
namespace fs = std::filesystem;

class DesignUploadTest : public BridgeFixture {
 protected:
  void SetUp() override {
    // Has to come first: the base resets Bindings, so providers set earlier would be lost.
    BridgeFixture::SetUp();
    projects = temp.path() / "projects";
    Bindings::setProjectDirProvider([this] { return projects; });
    // Each provider reads its member when called, so tests change product or mode by plain
    // assignment.
    Bindings::setSkuProvider([this] { return sku; });
    Bindings::setModeProvider([this] { return mode; });
    dir = projects / "1700000000000";
    // The previews are blue and green so that a test can tell from one pixel which file was
    // copied.
    png(dir / "preview_01.png", 800, 334, 0xFF0000FF);
    png(dir / "preview_02.png", 800, 334, 0xFF00FF00);
    for (const char* f : {"inner_left.png", "inner_right.png", "outer_left.png", "outer_right.png"})
      png(dir / f, 1573, 312, 0x00000000);
    png(dir / "texture.png", 64, 64, 0xFF808080);
    png(dir / "sunglass_lens.png", 1558, 504, 0xFF0000FF);
  }

  // The request the bridge logged for the last call of an operation.
  Json loggedRequest(const std::string& op) {
    // The comma after the name ends the match, so an operation whose name merely begins with op is
    // not picked up.
    const std::string head = "request: function = " + op + ", request = ";
    // Searched from the newest line backwards, since a test may send the same operation several
    // times.
    for (auto it = logLines.rbegin(); it != logLines.rend(); ++it) {
      auto at = it->find(head);
      if (at == std::string::npos) continue;
      // The request text lies between head and the last myId marker. Searching from the end keeps
      // the whole request even if the same marker text occurs inside it.
      auto end = it->rfind(", myId = ");
      return Json::parse(it->substr(at + head.size(), end - at - head.size()));
    }
    // Becomes a JSON null, which tests use to show that no request was logged.
    return nullptr;
  }

  // The placement matrix positions the image on the print. The provider holds the bitmap by shared
  // pointer, so it outlives this helper.
  void selectCopyright(int w, int h, std::uint32_t argb, runtime::geom::Matrix placement) {
    auto image = std::make_shared<runtime::bitmap::BitmapData>(w, h, true, argb);
    Bindings::setCopyrightProvider([image, placement] {
      return std::optional<Bindings::Copyright>(Bindings::Copyright{image, placement});
    });
  }

  fs::path projects, dir;
  std::string sku = "KVA-21B-731-58";
  std::string mode = "temple";
};

TEST_F(DesignUploadTest, WireNumberingSwapsEachPairBothWays) {
  // Entry 0 is filler that lets the table be indexed by image number. The pairs 1 and 2, 3 and 4,
  // 5 and 6 trade places, and 7 stays.
  const int wire[] = {0, 2, 1, 4, 3, 6, 5, 7};
  for (int app = 1; app <= 7; ++app) {
    EXPECT_EQ(WireImageNumbering::swap(app), wire[app]);
    // Swapping twice gives the number back, so one function converts in both directions.
    EXPECT_EQ(WireImageNumbering::swap(WireImageNumbering::swap(app)), app);
  }
  EXPECT_THROW(WireImageNumbering::swap(8), std::out_of_range);
  const Json reply = {{"galleryImage1Url", "u1"}, {"galleryImage2Url", "u2"}, {"galleryImage3Url", "u3"},
                      {"galleryImage4Url", "u4"}, {"galleryImage5Url", "u5"}, {"galleryImage6Url", "u6"},
                      {"galleryImage7Url", "u7"}};
  const auto app = WireImageNumbering::appImagesOf(reply, "galleryImage");
  // App image 1 is taken from galleryImage2Url, hence u2 comes first. The array is indexed from
  // zero although the images are numbered from one.
  EXPECT_EQ(app, (std::array<std::string, 7>{"u2", "u1", "u4", "u3", "u6", "u5", "u7"}));
}

TEST_F(DesignUploadTest, EyeglassOrderSendsImagesInWireNumberingAndGetsADesignId) {
  std::optional<std::string> designId;
  sdk()->saveDesignsForOrders("1700000000000", [&](const std::string& id) { designId = id; });
  run();
  ASSERT_TRUE(designId);
  EXPECT_EQ(designId->substr(0, 1), "D");
  const Json r = loggedRequest("saveDesignsForOrders");
  EXPECT_EQ(r["sku"], sku);
  // The second preview travels as image 1. In the same way inner_left, the app's third image,
  // travels as image 4.
  EXPECT_EQ(r["designImage1Path"], (dir / "preview_02.png").string());
  EXPECT_EQ(r["designImage2Path"], (dir / "preview_01.png").string());
  EXPECT_EQ(r["designImage3Path"], (dir / "inner_right.png").string());
  EXPECT_EQ(r["designImage4Path"], (dir / "inner_left.png").string());
  EXPECT_EQ(r["designImage5Path"], (dir / "outer_right.png").string());
  EXPECT_EQ(r["designImage6Path"], (dir / "outer_left.png").string());
  EXPECT_EQ(r["designImage7Path"], (dir / "texture.png").string());
  EXPECT_EQ(r["designTag"], "");
  mode = "sunglass";
  // The mode is checked before anything is uploaded, and a mismatch throws rather than calling
  // back with an empty id.
  EXPECT_THROW(sdk()->saveDesignsForOrders("1700000000000", nullptr), std::exception);
}

TEST_F(DesignUploadTest, AFolderNameThatLeavesTheProjectsFolderIsNeitherReadNorWritten) {
  // A whole design set beside the projects folder, named by a tampered design row.
  const fs::path outside = temp.path() / "outside";
  fs::create_directories(outside);
  // The files really exist at the place the name leads to, so an empty id must come from the
  // folder name being refused and not from missing images.
  for (const auto& e : fs::directory_iterator(dir)) fs::copy_file(e.path(), outside / e.path().filename());
  std::size_t files = 0;
  for (const auto& e : fs::directory_iterator(outside)) files += e.is_regular_file() ? 1 : 0;
  std::optional<std::string> designId;
  sdk()->saveDesignsForOrders("../outside", [&](const std::string& id) { designId = id; });
  mode = "sunglass";
  std::optional<std::string> sunglassId;
  sdk()->saveDesignsForOrdersForSunglass("../outside", [&](const std::string& id) { sunglassId = id; });
  run();
  EXPECT_EQ(designId, std::optional<std::string>(""));
  EXPECT_EQ(sunglassId, std::optional<std::string>(""));
  // Covers both calls, since the sunglass form is logged under the same operation name.
  EXPECT_TRUE(loggedRequest("saveDesignsForOrders").is_null());
  std::size_t after = 0;
  for (const auto& e : fs::directory_iterator(outside)) after += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(after, files);
}

TEST_F(DesignUploadTest, FailedOrOfflineOrderUploadGivesNoId) {
  for (const char* fault : {"offline", "maintenance", "3"}) {
    // Alert state is cleared by hand, because an alert left open by one fault would make the hook
    // refuse the next.
    alerts.clear();
    alertOpen = false;
    // The fault is given as text in the form operation=fault, where a number stands for a result
    // code.
    service->faults().apply(std::string("saveDesignsForOrders=") + fault);
    std::optional<std::string> designId;
    sdk()->saveDesignsForOrders("1700000000000", [&](const std::string& id) { designId = id; });
    run();
    ASSERT_TRUE(designId) << fault;
    EXPECT_EQ(*designId, "") << fault;
  }
  // Maintenance and code 3 were tested with alerts.
  EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(DesignUploadTest, SelectedSetSendsTheMirroredInnerRightCopyright) {
  runtime::geom::Matrix placement;
  // The 100 by 40 image covers x 1000 to 1099 and y 100 to 139 before mirroring.
  placement.translate(1000, 100);
  selectCopyright(100, 40, 0xFF00C000, placement);
  // A null callback is accepted; this test looks only at the request and the file written.
  sdk()->saveDesignsForOrders("1700000000000", nullptr);
  run();
  const Json r = loggedRequest("saveDesignsForOrders");
  // The composed file replaces inner_right.png in the request, leaving the original print as it
  // was named.
  EXPECT_EQ(r["designImage3Path"], (dir / CopyrightComposer::INNER_RIGHT_FILE).string());
  auto out = runtime::bitmap::PngCodec::readFile(dir / CopyrightComposer::INNER_RIGHT_FILE);
  ASSERT_EQ(out->width(), 1573);
  ASSERT_EQ(out->height(), 312);
  // x in [1000, 1100) mirrored within the width lands in (473, 573].
  EXPECT_EQ(out->getPixel32(500, 120), 0xFF00C000u);
  EXPECT_EQ(out->getPixel32(480, 105), 0xFF00C000u);
  // x 1050 is where the image would be without mirroring, x 600 is to the right of the mirrored
  // copy, and y 150 is below its 40 rows. Zero alpha means that the transparent print shows there.
  EXPECT_EQ(out->getPixel32(1050, 120) >> 24, 0u);
  EXPECT_EQ(out->getPixel32(600, 120) >> 24, 0u);
  EXPECT_EQ(out->getPixel32(500, 150) >> 24, 0u);
}

TEST_F(DesignUploadTest, LensSheetHasWhiteMarginRegistrationMarksAndTheCopyright) {
  mode = "sunglass";
  sku = "TVA-22B-390-100";
  std::optional<std::string> designId;
  sdk()->saveDesignsForOrdersForSunglass("1700000000000", [&](const std::string& id) { designId = id; });
  run();
  ASSERT_TRUE(designId);
  EXPECT_FALSE(designId->empty());
  // Lens orders use the eyeglass operation and are told apart by sunGlassFlag.
  const Json r = loggedRequest("saveDesignsForOrders");
  EXPECT_EQ(r["designImage1Path"], (dir / "preview_02.png").string());
  EXPECT_EQ(r["designImage2Path"], (dir / "preview_01.png").string());
  EXPECT_EQ(r["designImage3Path"], (dir / CopyrightComposer::LENS_FILE).string());
  EXPECT_EQ(r["designImage7Path"], (dir / "texture.png").string());
  EXPECT_EQ(r["sunGlassFlag"], 1);
  EXPECT_FALSE(r.contains("designImage4Path"));

  auto sheet = runtime::bitmap::PngCodec::readFile(dir / CopyrightComposer::LENS_FILE);
  // The 1558 by 504 print starts at (49, 28). Across, 49 + 1558 + 44 = 1651; down, 28 + 504 + 28 =
  // 560.
  ASSERT_EQ(sheet->width(), 1651);
  ASSERT_EQ(sheet->height(), 560);
  EXPECT_EQ(sheet->getPixel32(5, 5), 0xFFFFFFFFu);
  // x 48 is the last column of the left margin, and the print starts in the next one.
  EXPECT_EQ(sheet->getPixel32(48, 100), 0xFFFFFFFFu);
  EXPECT_EQ(sheet->getPixel32(49, 28), 0xFF0000FFu);
  // Offsets 1557 and 503 reach the last print pixel, (1606, 531). One step further in both
  // directions is white again.
  EXPECT_EQ(sheet->getPixel32(49 + 1557, 28 + 503), 0xFF0000FFu);
  EXPECT_EQ(sheet->getPixel32(49 + 1558, 28 + 504), 0xFFFFFFFFu);
  // Each point is the lower right pixel of a small red mark. For {47, 206}, (46, 205) and (47,
  // 206) are red while (45, 204) and (48, 207) are not. The marks at y 163 lie within the print
  // area, so marks must be drawn over the print.
  const int marks[8][2] = {{47, 206}, {314, 27}, {314, 534}, {662, 163}, {993, 163}, {1341, 27}, {1341, 534}, {1609, 206}};
  for (const auto& m : marks) {
    EXPECT_EQ(sheet->getPixel32(m[0] - 1, m[1] - 1), 0xFFFF0000u) << m[0] << "," << m[1];
    EXPECT_EQ(sheet->getPixel32(m[0], m[1]), 0xFFFF0000u) << m[0] << "," << m[1];
    EXPECT_NE(sheet->getPixel32(m[0] + 1, m[1] + 1), 0xFFFF0000u) << m[0] << "," << m[1];
    EXPECT_NE(sheet->getPixel32(m[0] - 2, m[1] - 2), 0xFFFF0000u) << m[0] << "," << m[1];
  }

  selectCopyright(30, 20, 0xFF00C000, {});
  sdk()->saveDesignsForOrdersForSunglass("1700000000000", nullptr);
  run();
  // Read again because the second upload has overwritten the sheet under the same name.
  sheet = runtime::bitmap::PngCodec::readFile(dir / CopyrightComposer::LENS_FILE);
  EXPECT_EQ(sheet->getPixel32(49, 28), 0xFF00C000u);
  EXPECT_EQ(sheet->getPixel32(49 + 29, 28 + 19), 0xFF00C000u);
  EXPECT_EQ(sheet->getPixel32(49 + 30, 28 + 20), 0xFF0000FFu);
}

TEST_F(DesignUploadTest, SnsUploadGivesTheUrlOfPathAFirst) {
  std::shared_ptr<datas::sdk::SnsImageData> data;
  bool called = false;
  const std::string a = (dir / "preview_01.png").string(), b = (dir / "preview_02.png").string();
  sdk()->saveDesignsForSns(a, b, [&](std::shared_ptr<datas::sdk::SnsImageData> d) {
    called = true;
    data = d;
  });
  run();
  ASSERT_TRUE(called);
  ASSERT_TRUE(data);
  const Json r = loggedRequest("saveDesignsForSns");
  // The pair is swapped in the request as well, so path A goes out as image 2. The result must
  // undo this for designImage0Url to belong to path A.
  EXPECT_EQ(r["designImage1Path"], b);
  EXPECT_EQ(r["designImage2Path"], a);
  // The service copies each image; the copy of path A keeps its bytes.
  auto copyA = runtime::bitmap::PngCodec::readFile(data->designImage0Url().substr(std::string("file://").size()));
  EXPECT_EQ(copyA->getPixel32(0, 0), 0xFF0000FFu);

  service->faults().setOffline("saveDesignsForSns");
  // data still holds the first result, so the check below also shows that a failed upload hands
  // over null.
  called = false;
  sdk()->saveDesignsForSns(a, b, [&](std::shared_ptr<datas::sdk::SnsImageData> d) {
    called = true;
    data = d;
  });
  run();
  EXPECT_TRUE(called);
  EXPECT_FALSE(data);
}

TEST_F(DesignUploadTest, MyDesignsSaveUpdateAndDeleteWithTheirIds) {
  const auto images = std::array<std::string, 7>{(dir / "preview_01.png").string(), (dir / "preview_02.png").string(),
                                                 (dir / "inner_left.png").string(),  (dir / "inner_right.png").string(),
                                                 (dir / "outer_left.png").string(),  (dir / "outer_right.png").string(),
                                                 (dir / "texture.png").string()};
  // The id is returned directly with no run(), unlike the order and gallery uploads.
  const std::string id = sdk()->saveMyDesigns(sku, images);
  ASSERT_FALSE(id.empty());
  const Json r = loggedRequest("saveMyDesigns")["myDesign"];
  // The same pair swap applies: images[1] goes out as image 1, images[3] as image 3 and images[4]
  // as image 6.
  EXPECT_EQ(r["myDesignImage1Path"], images[1]);
  EXPECT_EQ(r["myDesignImage3Path"], images[3]);
  EXPECT_EQ(r["myDesignImage6Path"], images[4]);
  sdk()->updateMyDesigns(id, sku, images);
  EXPECT_EQ(loggedRequest("updateMyDesigns")["myDesign"]["sunGlassFlag"], 0);
  sdk()->deleteMyDesigns(id);
  // The service is asked directly, past the bridge, so the check sees what is really stored after
  // the delete.
  EXPECT_EQ(service->call("getMyDesigns", std::nullopt, std::nullopt)->find(id), std::string::npos);

  // The sunglass form always says so, whatever the mode.
  const std::string lensId = sdk()->saveMyDesignsForSunglass("TVA-22B-390-100", images[0], images[1],
                                                             (dir / "sunglass_lens.png").string(), images[6]);
  EXPECT_FALSE(lensId.empty());
  EXPECT_EQ(loggedRequest("saveMyDesigns")["myDesign"]["sunGlassFlag"], 1);

  service->faults().setOffline("saveMyDesigns");
  // A failed save is reported by an empty id and not by an exception.
  EXPECT_EQ(sdk()->saveMyDesigns(sku, images), "");
}

TEST_F(DesignUploadTest, GalleryUploadsCarryTheCopyrightOfTheSelectedSet) {
  // A set without a copyright image sends the print itself.
  Bindings::setCopyrightProvider([] { return std::optional<Bindings::Copyright>(Bindings::Copyright{}); });
  // The provider does return a value here, but one without an image, so there is nothing to
  // compose and inner_right.png is sent unchanged.
  sdk()->saveDesignsForOrders("1700000000000", nullptr);
  run();
  EXPECT_EQ(loggedRequest("saveDesignsForOrders")["designImage3Path"], (dir / "inner_right.png").string());

  selectCopyright(10, 10, 0xFF00C000, {});
  const auto images = std::array<std::string, 7>{(dir / "preview_01.png").string(), (dir / "preview_02.png").string(),
                                                 (dir / "inner_left.png").string(),  (dir / "inner_right.png").string(),
                                                 (dir / "outer_left.png").string(),  (dir / "outer_right.png").string(),
                                                 (dir / "texture.png").string()};
  sdk()->saveDesignsForGalleries(images, "はなこ", "", sku, nullptr);
  run();
  // The composed file appears beside the print it was made from, although this call is given paths
  // and no folder name.
  EXPECT_EQ(loggedRequest("saveDesignsForGalleries")["designImage3Path"],
            (dir / CopyrightComposer::INNER_RIGHT_FILE).string());
  // Removed so that the file read at the end must come from the lens upload, which writes under
  // the same name.
  fs::remove(dir / CopyrightComposer::INNER_RIGHT_FILE);
  sdk()->saveSunglassDesignsForGalleries(images[0], images[1], (dir / "sunglass_lens.png").string(), images[6],
                                         "はなこ", "", "TVA-22B-390-100", nullptr);
  run();
  const Json r = loggedRequest("saveDesignsForGalleries");
  EXPECT_EQ(r["designImage3Path"], (dir / CopyrightComposer::INNER_RIGHT_FILE).string());
  EXPECT_EQ(r["sunGlassFlag"], 1);
  EXPECT_EQ(runtime::bitmap::PngCodec::readFile(dir / CopyrightComposer::INNER_RIGHT_FILE)->width(), 1558);
}

TEST_F(DesignUploadTest, GalleryUploadCallsBackWithTheReplyOrNull) {
  const auto images = std::array<std::string, 7>{(dir / "preview_01.png").string(), (dir / "preview_02.png").string(),
                                                 (dir / "inner_left.png").string(),  (dir / "inner_right.png").string(),
                                                 (dir / "outer_left.png").string(),  (dir / "outer_right.png").string(),
                                                 (dir / "texture.png").string()};
  // The text start value tells a null reply apart from a callback that never ran.
  Json got = "unset";
  sdk()->saveDesignsForGalleries(images, "はなこ", "", sku, [&](const Json& r) { got = r; });
  run();
  EXPECT_EQ(got["resultCode"], 0);
  service->faults().setCode("saveDesignsForGalleries", 2);
  sdk()->saveDesignsForGalleries(images, "はなこ", "", sku, [&](const Json& r) { got = r; });
  run();
  // The error reply is not passed on: the caller gets null instead of an object with result code
  // 2.
  EXPECT_TRUE(got.is_null());
}

// The order uploads called with the saved-design record, as the finished-design preview holds it.
class DesignRecordUploadTest : public DesignUploadTest {
 protected:
  void SetUp() override {
    // Reuses the images and providers of the parent fixture, so only the record is added here.
    DesignUploadTest::SetUp();
    record = std::make_shared<datas::custom::CustomData>();
    record->directory = "1700000000000";
  }

  bool logged(const std::string& text) const {
    for (const auto& line : logLines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<datas::custom::CustomData> record;
};

TEST_F(DesignRecordUploadTest, TheRecordsFolderIsUploadedInEitherMode) {
  std::optional<std::string> eyeglassId;
  sdk()->saveDesignsForOrders(record, [&](const std::string& id) { eyeglassId = id; });
  run();
  ASSERT_TRUE(eyeglassId);
  EXPECT_FALSE(eyeglassId->empty());
  // Shows that the folder was built from the projects folder and the record's directory.
  EXPECT_TRUE(logged((projects / "1700000000000" / "outer_right.png").string()));

  mode = "sunglass";
  sku = "TVA-22B-390-100";
  // The mode check applies to the record form as it does to the folder-name form.
  EXPECT_THROW(sdk()->saveDesignsForOrders(record, nullptr), std::exception);
  std::optional<std::string> lensId;
  sdk()->saveDesignsForOrdersForSunglass(record, [&](const std::string& id) { lensId = id; });
  run();
  ASSERT_TRUE(lensId);
  EXPECT_FALSE(lensId->empty());
}

TEST_F(DesignRecordUploadTest, NoRecordOrNoFolderGivesNoIdWithoutACall) {
  // A record with no directory assigned must behave like a null record.
  auto unsaved = std::make_shared<datas::custom::CustomData>();
  for (const auto& data : {std::shared_ptr<datas::custom::CustomData>(), unsaved}) {
    // Cleared so that the search at the end of the pass sees only this pass's lines.
    logLines.clear();
    std::optional<std::string> eyeglassId, lensId;
    mode = "temple";
    sdk()->saveDesignsForOrders(data, [&](const std::string& id) { eyeglassId = id; });
    mode = "sunglass";
    sdk()->saveDesignsForOrdersForSunglass(data, [&](const std::string& id) { lensId = id; });
    // Both callbacks have run before any loop step, because no service reply is awaited.
    ASSERT_TRUE(eyeglassId && lensId);
    EXPECT_EQ(*eyeglassId, "");
    EXPECT_EQ(*lensId, "");
    // The lens form logs under this name too, so the one search rules out both calls.
    EXPECT_FALSE(logged("function = saveDesignsForOrders"));
  }
}

}  // namespace
}  // namespace vesk::testing
