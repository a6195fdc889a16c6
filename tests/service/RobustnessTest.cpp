/*
 * Feeds the service malformed requests, injected faults, hostile names and damaged storage, and
 * checks that it answers with result codes and leaves nothing half done. The two counting helpers
 * look at the outcome from both sides, the designs the service lists and the files on disk. Tests
 * that need another configuration or a damaged database let the fixture's service go first, then
 * build one over the same storage folder.
 */
#include "ServiceFixture.h"
#include "service/FaultSwitches.h"
#include "runtime/core/Log.h"
#include "service/store/Database.h"
#include "service/store/FileStore.h"

namespace service::testing {

class RobustnessTest : public ServiceFixture {
 protected:
  // Asks the service itself, so faults must be cleared before counting: a reply without the list
  // also counts as 0. The limit caps the answer at 100.
  std::size_t myDesigns() { return sync("getMyDesigns", Json{{"limit", 100}})["myDesigns"].size(); }
  std::size_t copies() {
    std::size_t n = 0;
    std::error_code ec;
    // With the error code given, a folder that does not exist yet yields no entries instead of an
    // exception, and the count is 0.
    for (const auto& e : std::filesystem::recursive_directory_iterator(storage / "files", ec))
      if (e.is_regular_file()) ++n;
    return n;
  }
};

TEST_F(RobustnessTest, MalformedRequestsAreRefusedWithoutSideEffects) {
  // A complete design with all seven images. Each variant below breaks exactly one thing, so its
  // refusal has one cause.
  Json good = images("myDesignImage", false);
  good["sku"] = "KVA-21B-731-84";
  Json missingImage = good;
  missingImage.erase("myDesignImage5Path");
  Json missingFile = good;
  missingFile["myDesignImage6Path"] = (temp.path() / "gone.png").string();
  Json unknownSku = good;
  unknownSku["sku"] = "NOPE";
  // Text that does not parse, a wrong outer type, a wrong member type and missing images all give
  // 2; a well-formed design with an unknown sku gives 5.
  const std::pair<std::string, int> cases[] = {
      {"{not json", 2},
      {"[]", 2},
      {"null", 2},
      {R"({"myDesign": 3})", 2},
      {Json{{"myDesign", missingImage}}.dump(), 2},
      {Json{{"myDesign", missingFile}}.dump(), 2},
      {Json{{"myDesign", unknownSku}}.dump(), 5},
  };
  for (const auto& [text, expected] : cases) {
    auto reply = service->call("saveMyDesigns", text, std::nullopt);
    ASSERT_TRUE(reply);
    Json r = Json::parse(*reply);
    EXPECT_EQ(r["resultCode"], expected) << text;
    EXPECT_FALSE(r["error"]["message"].get<std::string>().empty()) << text;
  }
  EXPECT_EQ(myDesigns(), 0u);
  // The unknown sku case brings seven readable images, so copying them before the sku is checked
  // would leave files here.
  EXPECT_EQ(copies(), 0u);
  // The message names the missing field.
  Json r = sync("saveMyDesigns", Json{{"myDesign", missingImage}});
  EXPECT_NE(r["error"]["message"].get<std::string>().find("myDesignImage5Path"), std::string::npos);
}

TEST_F(RobustnessTest, UnknownOperationIsRefusedAndAnAsyncCallerStillGetsItsReply) {
  auto text = service->call("dropEverything", "{}", std::string("dropEverything1"));
  ASSERT_TRUE(text);
  EXPECT_EQ(Json::parse(*text)["resultCode"], 2);
  loop.runPending();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].code, "dropEverything1");
  EXPECT_EQ(Json::parse(events[0].level)["resultCode"], 2);
  // A malformed request to an async operation is answered through its event too.
  auto bad = replies("saveOrders", Json("text"));
  // The request goes out as a quoted JSON string: it parses, but it is not an object.
  ASSERT_EQ(bad.size(), 1u);
  EXPECT_EQ(bad[0]["resultCode"], 2);
}

// One spec for FaultSwitches::apply, with the result code and the piece of message the reply must
// carry.
struct FaultCase {
  const char* switches;
  int code;
  const char* messagePart;
};

TEST_F(RobustnessTest, FaultSwitchesAnswerForTheOperationAndChangeNothing) {
  // A spec names an operation and either a word or the result code itself, so "=6" answers 6. The
  // star stands for every operation.
  const FaultCase cases[] = {
      {"saveMyDesigns=offline", 1, "オフラインです"},
      {"saveMyDesigns=maintenance", 4, ""},
      {"saveMyDesigns=stock", 8, ""},
      {"saveMyDesigns=publication", 9, ""},
      {"saveMyDesigns=6", 6, ""},
      {"*=3", 3, ""},
  };
  Json design = images("myDesignImage", false);
  design["sku"] = "KVA-21B-731-84";
  for (const auto& c : cases) {
    service->faults().clear();
    service->faults().apply(c.switches);
    Json r = sync("saveMyDesigns", Json{{"myDesign", design}});
    EXPECT_EQ(code(r), c.code) << c.switches;
    EXPECT_NE(r["error"]["message"].get<std::string>().find(c.messagePart), std::string::npos) << c.switches;
  }
  // The last case, "*=3", covers getMyDesigns as well, so it has to go before the designs are
  // counted.
  service->faults().clear();
  EXPECT_EQ(myDesigns(), 0u);
  EXPECT_EQ(copies(), 0u);
  // A fault of one operation leaves the others alone.
  service->faults().setOffline("getPsGroups");
  EXPECT_EQ(code(async("getPsGroups", Json{{"contentType", "01"}})), 1);
  EXPECT_EQ(code(async("getSunglassesPsGroups", Json{{"contentType", "02"}})), 0);
  service->faults().clearFault("getPsGroups");
  EXPECT_EQ(code(async("getPsGroups", Json{{"contentType", "01"}})), 0);
}

TEST_F(RobustnessTest, FaultsFromTheConfigurationApplyAtStart) {
  // Faults in the configuration are applied while the service is constructed, so the running one
  // is replaced. open() is not used because it sets no faults.
  service.reset();
  EmbeddedOrderServiceConfig config;
  config.storageDir = storage;
  config.assetsDir = assets;
  config.faults = "getUuid=maintenance, getLensOptions=delay:250";
  service = std::make_unique<EmbeddedOrderService>(config);
  // The listener was registered with the old service; without this the late reply would reach
  // nobody.
  service->addStatusListener(listener);
  EXPECT_EQ(code(sync("getUuid")), 4);
  service->call("getLensOptions", std::nullopt, std::string("late"));
  loop.advance(249);
  EXPECT_TRUE(events.empty());
  loop.advance(1);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(RobustnessTest, BadFaultSpecsAreRejected) {
  FaultSwitches f;
  // Covers a missing "=", a missing name, an unknown word, and delays that are not numbers,
  // negative, not finite, too large for a double, or followed by other text.
  for (const char* switches : {"getUuid", "=offline", "getUuid=sometimes", "getUuid=delay:x", "getUuid=delay:-5",
                               "getUuid=delay:inf", "getUuid=delay:nan", "getUuid=delay:1e999", "getUuid=delay:5ms"})
    EXPECT_THROW(f.apply(switches), std::invalid_argument) << switches;
  // Through the configuration, a name that is no operation is refused with that name.
  service.reset();
  EmbeddedOrderServiceConfig config;
  config.storageDir = storage;
  config.assetsDir = assets;
  for (const char* switches : {"getModel=offline", "getModels=delay:inf"}) {
    config.faults = switches;
    try {
      EmbeddedOrderService refused(config);
      ADD_FAILURE() << switches;
    } catch (const std::invalid_argument& e) {
      // The searched text has an opening quote but no closing one, so it matches both "getModel"
      // and "getModels" in the message.
      EXPECT_NE(std::string(e.what()).find("\"getModel"), std::string::npos) << e.what();
    }
  }
  config.faults = "*=offline,getModels=delay:30000";
  EXPECT_NO_THROW(EmbeddedOrderService accepted(config));
}

TEST_F(RobustnessTest, NamesFromRequestsBecomePlainNames) {
  using store::FileStore;
  // Slashes and leading dots are dropped, which leaves "etcpasswd". A name of dots alone has
  // nothing left and becomes "_", while the inner dot of a file name stays.
  EXPECT_EQ(FileStore::plainName("../../etc/passwd"), "etcpasswd");
  EXPECT_EQ(FileStore::plainName("..."), "_");
  EXPECT_EQ(FileStore::plainName("KVA-22B-418.glb"), "KVA-22B-418.glb");
  EXPECT_EQ(FileStore::plainName("a/b\\c d"), "abcd");
  // A model code that tries to climb out still lands inside the service's folder.
  std::ofstream(assets / "models" / "x.glb") << "m";
  auto r = replies("getModels", Json{{"kataCds", {"../../x"}}});
  // This call sends two events for one id, so replies() is used; async() expects exactly one.
  ASSERT_EQ(r.size(), 2u);
  const std::filesystem::path served = r[1]["model"]["3dmodelDataPath"].get<std::string>();
  // Going up two levels must give the files folder, so the served file lies exactly one folder
  // below it.
  EXPECT_EQ(served.parent_path().parent_path(), std::filesystem::absolute(storage / "files"));
}

TEST_F(RobustnessTest, ABrokenStoredUserFailsWithoutItsDataInTheLog) {
  // A record cut short: the parser's own text quotes what it read last.
  const std::string broken = R"({"lastName": "山田", "mail": "taro@example.com)";
  try {
    // Proves the premise first: the parser's message does contain the mail address. Otherwise the
    // log checks below would pass without showing anything.
    const Json parsed = Json::parse(broken);
    ADD_FAILURE() << "a record cut short parsed: " << parsed.size();
  } catch (const nlohmann::json::exception& e) {
    EXPECT_NE(std::string(e.what()).find("taro@example.com"), std::string::npos);
  }
  {
    // A second connection to the database of the running service; the block closes it before
    // getUser reads the record.
    store::Database db(storage / EmbeddedOrderService::kDatabaseName);
    db.prepare("INSERT INTO users(id, record, updated_at) VALUES(1, ?1, ?2)").bind(1, broken).bind(2, "x").run();
  }
  std::vector<std::string> lines;
  // The sink refers to the local list, so the previous one is put back right after the call.
  auto previous = runtime::core::Log::setSink([&](auto, std::string_view line) { lines.emplace_back(line); });
  const Json reply = sync("getUser");
  runtime::core::Log::setSink(previous);
  EXPECT_NE(code(reply), 0);
  bool named = false;
  for (const auto& line : lines) {
    EXPECT_EQ(line.find("山田"), std::string::npos) << line;
    EXPECT_EQ(line.find("taro@example.com"), std::string::npos) << line;
    named = named || line.find("getUser") != std::string::npos;
  }
  // The failure must still be logged under the operation's name; an empty log would pass the two
  // checks in the loop.
  EXPECT_TRUE(named);
}

// A database the service cannot use is set aside whole and a new one made, so the app starts.
TEST_F(RobustnessTest, DamagedDatabaseIsSetAsideAndANewOneMade) {
  namespace fs = std::filesystem;
  const fs::path file = storage / EmbeddedOrderService::kDatabaseName;
  struct Case {
    const char* name;
    void (*damage)(const fs::path&);
  };
  // The cut keeps half the file plus 100 bytes, so 40960 bytes become 20580. The folder case puts
  // a directory where the file was.
  const Case cases[] = {
      {"garbage", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << std::string(5000, 'G'); }},
      {"cut", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2 + 100); }},
      {"folder", [](const fs::path& f) {
         fs::remove(f);
         fs::create_directories(f);
         std::ofstream(f / "keep") << "kept";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      store::Database db(file);
      // About 30,000 characters of filler make the file large enough for the cut to take stored
      // data with it.
      for (int i = 0; i < 300; ++i) db.setMeta("filler." + std::to_string(i), std::string(100, 'f'));
    }
    // The service lets go of the file before it is damaged, and open() then meets the damage as a
    // fresh start would.
    service.reset();
    c.damage(file);
    // The file itself is refused by the store (its handle is let go, the error names the file).
    if (!fs::is_directory(file)) {
      EXPECT_THROW(store::Database refused(file), std::runtime_error);
    }
    std::vector<std::string> lines;
    auto previous = runtime::core::Log::setSink([&](auto, std::string_view line) { lines.emplace_back(line); });
    ASSERT_NO_THROW(open());
    runtime::core::Log::setSink(previous);
    EXPECT_EQ(code(sync("getUuid")), 0);
    int aside = 0;
    for (const auto& e : fs::directory_iterator(storage)) {
      // rfind with position 0 matches only at the start of the name, so this skips whatever lacks
      // the prefix.
      if (e.path().filename().string().rfind(std::string(EmbeddedOrderService::kDatabaseName) + ".damaged-", 0) != 0)
        continue;
      ++aside;
      if (e.is_directory()) {
        EXPECT_TRUE(fs::exists(e.path() / "keep"));
      }
      // Cleared so that the next case again finds exactly one.
      fs::remove_all(e.path());
    }
    EXPECT_EQ(aside, 1);
    bool said = false;
    for (const auto& line : lines) said = said || line.find("set aside") != std::string::npos;
    EXPECT_TRUE(said);
  }
}

TEST_F(RobustnessTest, IsoTimesWithZonesAndFractions) {
  // Midnight at +09:00 is nine hours ahead of UTC, hence 15:00 on the day before.
  EXPECT_EQ(IsoTime::parse("2020-04-01T00:00:00+09:00"), IsoTime::parse("2020-03-31T15:00:00Z"));
  ASSERT_TRUE(IsoTime::parse("2021-05-02T10:20:30.250Z"));
  // The fraction is accepted when parsing and left out when formatting.
  EXPECT_EQ(IsoTime::format(*IsoTime::parse("2021-05-02T10:20:30.250Z")), "2021-05-02T10:20:30Z");
  // Window ends far beyond the nanosecond clock's range still compare.
  EXPECT_GT(*IsoTime::parse("2999-12-31T23:59:59Z"), *IsoTime::parse("2262-06-01T00:00:00Z"));
  for (const char* bad : {"", "yesterday", "2021-13-40T00:00:00Z", "2021-05-02T10:20:30Zjunk"})
    EXPECT_FALSE(IsoTime::parse(bad)) << bad;
}

}  // namespace service::testing
