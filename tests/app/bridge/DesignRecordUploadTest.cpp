/*
 * Checks the order uploads that take a saved-design record instead of a folder name. SetUp writes
 * a full set of design images into a project folder and points the record at it. The tests then
 * upload in temple and sunglass mode, or pass a record that leads to no folder.
 */
#include "BridgeFixture.h"

#include "app/datas/custom/CustomData.h"

namespace vesk::testing {
namespace {

namespace fs = std::filesystem;

// The order uploads called with the saved-design record, as the finished-design preview holds it.
class DesignRecordUploadTest : public BridgeFixture {
 protected:
  void SetUp() override {
    // The base goes first because it resets Bindings, which would wipe the providers set below.
    BridgeFixture::SetUp();
    projects = temp.path() / "projects";
    Bindings::setProjectDirProvider([this] { return projects; });
    // Providers read the members when called, so a test switches product or mode by assigning to
    // sku or mode.
    Bindings::setSkuProvider([this] { return sku; });
    Bindings::setModeProvider([this] { return mode; });
    const fs::path dir = projects / "1700000000000";
    png(dir / "preview_01.png", 800, 334, 0xFF0000FF);
    png(dir / "preview_02.png", 800, 334, 0xFF00FF00);
    for (const char* f : {"inner_left.png", "inner_right.png", "outer_left.png", "outer_right.png"})
      png(dir / f, 1573, 312, 0x00000000);
    png(dir / "texture.png", 64, 64, 0xFF808080);
    png(dir / "sunglass_lens.png", 1558, 504, 0xFF0000FF);
    record = std::make_shared<datas::custom::CustomData>();
    record->directory = "1700000000000";
  }

  bool logged(const std::string& text) const {
    for (const auto& line : logLines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  fs::path projects;
  std::string mode = "temple";
  std::string sku = "KVA-21B-731-58";
  std::shared_ptr<datas::custom::CustomData> record;
};

TEST_F(DesignRecordUploadTest, TheRecordsFolderIsUploadedInEitherMode) {
  std::optional<std::string> eyeglassId;
  sdk()->saveDesignsForOrders(record, [&](const std::string& id) { eyeglassId = id; });
  run();
  ASSERT_TRUE(eyeglassId);
  EXPECT_FALSE(eyeglassId->empty());
  // The logged path shows that the record's directory was resolved below the projects folder.
  EXPECT_TRUE(logged((projects / "1700000000000" / "outer_right.png").string()));

  mode = "sunglass";
  sku = "TVA-22B-390-100";
  // The eyeglass form refuses sunglass mode by throwing, so the mode must match the method called.
  EXPECT_THROW(sdk()->saveDesignsForOrders(record, nullptr), std::exception);
  std::optional<std::string> lensId;
  sdk()->saveDesignsForOrdersForSunglass(record, [&](const std::string& id) { lensId = id; });
  run();
  ASSERT_TRUE(lensId);
  EXPECT_FALSE(lensId->empty());
}

TEST_F(DesignRecordUploadTest, NoRecordOrNoFolderGivesNoIdWithoutACall) {
  // This record exists but has had no directory assigned, unlike the null pointer tested beside
  // it.
  auto unsaved = std::make_shared<datas::custom::CustomData>();
  for (const auto& data : {std::shared_ptr<datas::custom::CustomData>(), unsaved}) {
    logLines.clear();
    std::optional<std::string> eyeglassId, lensId;
    mode = "temple";
    sdk()->saveDesignsForOrders(data, [&](const std::string& id) { eyeglassId = id; });
    mode = "sunglass";
    sdk()->saveDesignsForOrdersForSunglass(data, [&](const std::string& id) { lensId = id; });
    // No run() comes first: both callbacks must have been called before the methods returned.
    ASSERT_TRUE(eyeglassId && lensId);
    EXPECT_EQ(*eyeglassId, "");
    EXPECT_EQ(*lensId, "");
    // One search covers both forms, because the sunglass upload is sent under the same operation
    // name.
    EXPECT_FALSE(logged("function = saveDesignsForOrders"));
  }
}

}  // namespace
}  // namespace vesk::testing
