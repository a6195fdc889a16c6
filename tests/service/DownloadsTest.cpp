/*
 * Checks the download operations, which answer one call with a series of events: first the number
 * of items to come, then one reply for each item. Tests put model files into the assets folder,
 * send model codes with a list of what the app already holds, and read the replies once the loop
 * has run. An item that fails still takes its place in the series, whereas a fault of the whole
 * operation gives a single error and no count.
 */
#include "ServiceFixture.h"

#include <optional>

#include "support/FileSizeLimit.h"

namespace service::testing {

class DownloadsTest : public ServiceFixture {
 protected:
  // Writes the bytes unchanged and replaces a file of the same name, which lets a test swap the
  // source between two downloads.
  void model(const std::string& name, const std::string& bytes = "glTF model") {
    std::ofstream(assets / "models" / name, std::ios::binary) << bytes;
  }
  static Json request(std::vector<std::string> codes, Json include = Json::array()) {
    return Json{{"kataCds", codes}, {"includeFiles", include}};
  }
};

TEST_F(DownloadsTest, CountReplyThenOneReplyPerModelCode) {
  model("KVA-22B-418.glb", "model 418");
  // The file name differs from the code in case, separators and prefix, yet must be found for
  // KVA-22B-419.
  model("frame_kva_22b_419.glb", "model 419");
  const std::string id = "getModels7";
  service->call("getModels", request({"KVA-22B-418", "KVA-22B-419", "PVA-22B-253"}).dump(), id);
  // The call itself sends nothing; replies appear when the loop runs. Four are due: one count and
  // three items.
  EXPECT_TRUE(events.empty());
  loop.runPending();
  ASSERT_EQ(events.size(), 4u);
  std::vector<Json> r;
  for (const auto& e : events) {
    EXPECT_EQ(e.code, id);
    r.push_back(Json::parse(e.level));
  }
  EXPECT_EQ(r[0]["resultCode"], 0);
  // The count includes the code without a file, so it tells how many replies follow and not how
  // many models succeed.
  EXPECT_EQ(r[0]["downloads"], 3);
  EXPECT_EQ(r[1]["model"]["kataCd"], "KVA-22B-418");
  EXPECT_EQ(r[2]["model"]["kataCd"], "KVA-22B-419");
  EXPECT_EQ(r[3]["resultCode"], 5) << "no file for that code";
  // The served file is a copy in the service's folder with the model's bytes.
  std::ifstream in(r[2]["model"]["3dmodelDataPath"].get<std::string>(), std::ios::binary);
  // The extra parentheses around the first iterator keep this line from being read as a function
  // declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "model 419");
}

TEST_F(DownloadsTest, FilesTheAppHoldsInTheirCurrentFormAreNotSent) {
  model("KVA-21B-731.glb");
  model("KVA-22B-418.glb");
  // The app says it holds 731 from a time after the file was written, and an older 418.
  Json include = Json::array({Json{{"kataCd", "KVA-21B-731"}, {"updatedAt", "2999-01-01T00:00:00Z"}},
                              Json{{"kataCd", "KVA-22B-418"}, {"updatedAt", "2012-06-20T03:00:00Z"}}});
  // The held 731 is newer than its file and is left out; the held 418 is older and is sent. Two
  // codes therefore give a count of 1 and one item.
  auto r = replies("getModels", request({"KVA-21B-731", "KVA-22B-418"}, include));
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0]["downloads"], 1);
  EXPECT_EQ(r[1]["model"]["kataCd"], "KVA-22B-418");
}

TEST_F(DownloadsTest, SunglassModelsUseTheirOwnKeyAndNothingToSendIsACountOfZero) {
  model("TVA-22B-390.glb");
  auto r = replies("getSunglassesModels", request({"TVA-22B-390"}));
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1]["sunglassesModel"]["kataCd"], "TVA-22B-390");
  EXPECT_TRUE(std::filesystem::exists(r[1]["sunglassesModel"]["3dmodelDataPath"].get<std::string>()));

  auto none = replies("getSunglasses", Json{{"includeFiles", Json::array()}});
  // A count of 0 is the whole answer; no item reply comes after it.
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0]["downloads"], 0);
}

// A model that cannot be copied whole is a failed item; the copy served before stays whole and
// nothing of the cut one is left.
TEST_F(DownloadsTest, ModelThatIsNotCompleteIsAFailedItemAndLeavesTheEarlierCopy) {
  const std::string whole(4096, 'm');
  model("KVA-22B-418.glb", whole);
  auto first = replies("getModels", request({"KVA-22B-418"}));
  ASSERT_EQ(first.size(), 2u);
  // The path of the good copy. It is read again after each failing round, which asks for the same
  // model.
  const std::filesystem::path served = first[1]["model"]["3dmodelDataPath"].get<std::string>();
  struct Case {
    const char* name;
    std::string source;
    rlim_t limit;
  };
  // A binary glTF header that says 4096 bytes, on a file cut to 2048.
  std::string cut = std::string("glTF") + std::string("\x02\0\0\0\0\x10\0\0", 8) + std::string(2036, 'c');
  // The cut source is 4 + 8 + 2036 = 2048 bytes long. Its header gives version 2 and length 0x1000
  // = 4096, both little-endian; the 8 bytes are passed with their length because a plain literal
  // would end at the first zero. In the full disk case the source is complete, but 8192 bytes do
  // not fit under a limit of 1000.
  for (const Case& c : {Case{"full disk", std::string(8192, 'n'), 1000}, Case{"empty source", "", RLIM_INFINITY},
                        Case{"cut source", cut, RLIM_INFINITY}}) {
    SCOPED_TRACE(c.name);
    model("KVA-22B-418.glb", c.source);
    std::vector<Json> r;
    {
      // The limit is set after the source is written, since it would stop that write too, and ends
      // with this scope, before the results are checked.
      std::optional<vesk::testing::FileSizeLimit> full;
      if (c.limit != RLIM_INFINITY) full.emplace(c.limit);
      r = replies("getModels", request({"KVA-22B-418"}));
    }
    ASSERT_EQ(r.size(), 2u);
    // The item is still announced; that it cannot be copied shows only in its own reply.
    EXPECT_EQ(r[0]["downloads"], 1);
    EXPECT_EQ(r[1]["resultCode"], 5);
    EXPECT_EQ(r[1]["kataCd"], "KVA-22B-418");
    std::ifstream in(served, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), whole);
    // Counts the entries beside the served file. Exactly one means that no partial or temporary
    // file was left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(served.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
  }
}

TEST_F(DownloadsTest, FailedDownloadSendsOneErrorReply) {
  model("KVA-22B-418.glb");
  service->faults().setMaintenance("getModels");
  auto r = replies("getModels", request({"KVA-22B-418"}));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]["resultCode"], 4);
  EXPECT_FALSE(r[0].contains("downloads"));
}

TEST_F(DownloadsTest, ServesTheGeneratedModelsOfTheSourceTreeWhenThere) {
  const auto shipped = std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "models";
  std::error_code ec;
  std::size_t found = 0;
  // With the error code, a missing folder gives an empty loop instead of an exception, so the test
  // is skipped.
  for (const auto& e : std::filesystem::directory_iterator(shipped, ec))
    if (e.path().extension() == ".glb") ++found;
  if (found == 0) GTEST_SKIP() << "no generated models in assets/models";
  // The fixture's own models folder has to go first, because the link takes its name.
  std::filesystem::remove_all(assets / "models");
  std::filesystem::create_directory_symlink(shipped, assets / "models");
  const std::vector<std::string> codes = {"KVA-21B-731", "KVA-21B-732", "PVA-21B-847", "PVA-21B-848",
                                          "KVA-22B-418", "KVA-22B-419", "PVA-22B-253", "PVA-22B-254"};
  auto r = replies("getModels", request(codes));
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r[0]["downloads"], 8);
  // One count and eight items.
  EXPECT_EQ(r.size(), 9u);
}

}  // namespace service::testing
