/*
 * Checks the replies of the catalogue, address, user, order and gallery operations against what
 * the app reads from them. Two tables cover the broad picture, one with a good request and the key
 * that must be present, the other with a bad request and its result code. The remaining tests look
 * at content: ids that must match between separate operations, SKUs that need both a product and
 * stock, and files that urls lead to. Each operation is called with the helper for its kind, sync
 * for a direct result and async for a reply from the loop.
 */
#include <set>

#include "ServiceFixture.h"

namespace service::testing {

using OperationsTest = ServiceFixture;

// One row for each successful call. The async flag picks the helper that fetches the reply, so it
// has to match how the operation answers.
struct MainPath {
  const char* name;
  const char* request;  // nullptr: none
  bool async;
  const char* key;      // what the app reads
};

TEST_F(OperationsTest, MainPathsAnswerWithWhatTheAppReads) {
  const MainPath cases[] = {
      {"initialize", R"({"applicationId":"SKD8UXN4PHT7YGMF2JZA","applicationKey":"k","applicationVersion":"7"})", false,
       "resultCode"},
      {"getUuid", nullptr, false, "uuid"},
      {"getAplicationVersion", nullptr, false, "aplicationVersion"},
      {"getValidationRules", nullptr, false, "validationRules"},
      {"getProducts", nullptr, false, "products"},
      {"getStaticContents", nullptr, false, "contentsRootPath"},
      {"getAddress", R"({"zipCode1":"150","zipCode2":"0002"})", false, "address"},
      {"getLensOptions", nullptr, true, "lensList"},
      {"getPsGroups", R"({"contentType":"01","limit":9999})", true, "psGroups"},
      {"getSunglassesPsGroups", R"({"contentType":"02","limit":9999})", true, "sunglassesPsGroups"},
      {"getPatterns", R"({"patternIds":["P0001","P0003"]})", true, "patterns"},
      {"getStamps", R"({"stampIds":["S0001"]})", true, "stamps"},
      {"getSunglassesStamps", R"({"stampIds":["S0001","S0004"]})", true, "sunglassesStamps"},
      {"getSunglassesPatterns", R"({"patternIds":[]})", true, "sunglassesPatterns"},
      {"getPatternStampValidations", nullptr, true, "validations"},
      {"getSunglassesPatternStampValidations", nullptr, true, "sunglassesValidations"},
      {"getProductsStock", R"({"product":{"sku":"KVA-21B-731-84"}})", true, "product"},
      {"getSunglassesProductsStock", R"({"sunglass":{"sku":"TVA-22B-390-24"}})", true, "sunglass"},
      {"getGalleries", R"({"limit":10})", false, "galleries"},
      {"getMyDesigns", R"({"limit":10})", false, "myDesigns"},
      {"getPurchases", R"({"limit":5})", false, "purchases"},
      {"getOrders", nullptr, false, "orders"},
  };
  for (const auto& c : cases) {
    // Stays empty for a nullptr row, so the operation is called without a request, which is not
    // the same as sending "{}".
    std::optional<Json> request;
    if (c.request) request = Json::parse(c.request);
    Json reply = c.async ? async(c.name, request) : sync(c.name, request);
    // The whole reply is printed on failure, as the code alone would not tell which field was
    // refused.
    EXPECT_EQ(code(reply), 0) << c.name << " " << reply.dump();
    EXPECT_TRUE(reply.contains(c.key)) << c.name;
  }
}

// Like a success row, but with the expected result code in place of a key.
struct Failure {
  const char* name;
  const char* request;
  bool async;
  int code;
};

TEST_F(OperationsTest, FailuresAnswerWithCodeAndMessage) {
  // Code 2 stands for a request that is refused as it is, 5 for a proper request whose target is
  // not there. For getAddress, "15" is too short and the number 150 is no string, so both give 2,
  // while 999-9999 is well formed but unknown and gives 5. A SKU of the other product kind counts
  // as unknown. updateMyDesigns gives 2 for M99, not 5, because the missing fields are noticed
  // before the id is looked up.
  const Failure cases[] = {
      {"initialize", R"({"applicationId":"X"})", false, 2},
      {"getAddress", R"({"zipCode1":"15","zipCode2":"0002"})", false, 2},
      {"getAddress", R"({"zipCode1":150,"zipCode2":2})", false, 2},
      {"getAddress", R"({"zipCode1":"999","zipCode2":"9999"})", false, 5},
      {"getPsGroups", R"({"contentType":"02","limit":9999})", true, 2},
      {"getSunglassesPsGroups", R"({"contentType":"01"})", true, 2},
      {"getPatterns", R"({})", true, 2},
      {"getSunglassesStamps", R"({"stampIds":"S0001"})", true, 2},
      {"getProductsStock", R"({"product":{"sku":"NOPE-1"}})", true, 5},
      {"getProductsStock", R"({"product":{"sku":"TVA-22B-390-24"}})", true, 5},
      {"getSunglassesProductsStock", R"({"sunglass":{"sku":"KVA-21B-731-84"}})", true, 5},
      {"getGalleries", R"({"limit":10,"nextKey":"x'; DROP TABLE galleries;--"})", false, 2},
      {"getPurchases", R"({"limit":0})", false, 2},
      {"getPurchasesDetail", R"({"purchase":{"purchaseId":"P99"}})", false, 5},
      {"deletePurchases", R"({"purchase":{"purchaseId":"P99"}})", false, 5},
      {"deleteMyDesigns", R"({"myDesign":{"myDesignId":"M99"}})", false, 5},
      {"updateMyDesigns", R"({"myDesign":{"myDesignId":"M99"}})", false, 2},
      {"saveMyFavoriteGallery", R"({"gallery":{"galleryId":"G99"}})", true, 5},
      {"deleteGalleries", R"({"gallery":{"galleryId":"G00000001"}})", false, 5},
      {"saveOrders", R"({"order":{"designs":[]}})", true, 2},
      {"saveOrders", R"({"order":{"designs":[{"sku":"KVA-21B-731-84","designId":"D404","count":1}]}})", true, 5},
      {"deleteOrders", R"({"order":{"orderId":"O404"}})", false, 5},
      {"updateOrders", R"({"order":{"orderId":"O404","action":"04"}})", true, 5},
      {"getPrice", R"({"order":{"orderId":"O404"}})", true, 5},
      {"getSettlementsUrl", R"({"order":{"orderId":"O404"}})", false, 2},
      {"saveUser", R"({"user":{"lastName":5}})", false, 2},
      {"getUser", nullptr, false, 5},
      {"getModels", R"({"includeFiles":[]})", true, 2},
      {"saveDesignsForSns", R"({"designImage1Path":"/no/such/file.png","designImage2Path":"/no/such.png"})", true, 2},
  };
  for (const auto& c : cases) {
    std::optional<Json> request;
    if (c.request) request = Json::parse(c.request);
    Json reply = c.async ? async(c.name, request) : sync(c.name, request);
    // The request is printed too, since several rows share an operation name.
    EXPECT_EQ(code(reply), c.code) << c.name << " " << (c.request ? c.request : "") << " -> " << reply.dump();
    EXPECT_FALSE(reply["error"].value("message", "").empty()) << c.name;
  }
  // The hostile next key changed nothing.
  EXPECT_EQ(sync("getGalleries", Json{{"limit", 100}})["galleries"].size(), 12u);
}

TEST_F(OperationsTest, VersionIsSevenAndDeviceIdIsStable) {
  EXPECT_EQ(sync("getAplicationVersion")["aplicationVersion"], "7");
  const std::string id = sync("getUuid")["uuid"];
  // The usual text form of a UUID: 32 hex digits and 4 hyphens.
  EXPECT_EQ(id.size(), 36u);
  // A second call must return the stored id and not make a new one.
  EXPECT_EQ(sync("getUuid")["uuid"], id);
}

TEST_F(OperationsTest, StaticContentsRootHoldsTheWebviewFolderWithTheTermsPage) {
  const std::filesystem::path root = sync("getStaticContents")["contentsRootPath"].get<std::string>();
  EXPECT_TRUE(std::filesystem::exists(root / "webview" / "terms.html"));
  EXPECT_TRUE(std::filesystem::exists(root / "webview" / "js" / "vesk.js"));
}

TEST_F(OperationsTest, ValidationRuleTravelsAsJsonText) {
  Json rules = sync("getValidationRules")["validationRules"];
  ASSERT_FALSE(rules.empty());
  // The rule is a string that holds JSON, so it needs a parse of its own. The ASSERT comes first
  // because get<std::string>() throws on another type.
  ASSERT_TRUE(rules[0]["rule"].is_string());
  EXPECT_TRUE(Json::parse(rules[0]["rule"].get<std::string>()).contains("sph"));
}

TEST_F(OperationsTest, EveryCatalogueSkuHasAProductAndStock) {
  struct Model {
    const char* code;
    std::vector<const char*> colours;
  };
  // A SKU is the model code, a hyphen and the colour, such as KVA-21B-731-58. The table gives 4 x
  // 3 + 4 x 5 = 32 eyeglass SKUs, and the loop further down adds 11 for sunglasses.
  const Model eyeglasses[] = {{"KVA-21B-731", {"58", "84", "94"}},         {"KVA-21B-732", {"58", "84", "94"}},
                              {"PVA-21B-847", {"76", "84", "82"}},         {"PVA-21B-848", {"76", "84", "82"}},
                              {"KVA-22B-418", {"34", "58", "78", "84", "94"}}, {"KVA-22B-419", {"34", "58", "78", "84", "94"}},
                              {"PVA-22B-253", {"03", "58", "78", "84", "94"}}, {"PVA-22B-254", {"03", "58", "78", "84", "94"}}};
  std::set<std::string> listed;
  // The reply is kept in a variable because a loop directly over sync(...)["products"] would refer
  // into a temporary that may be gone before the first pass.
  const Json products = sync("getProducts");
  for (const Json& p : products["products"]) listed.insert(p["sku"].get<std::string>());
  for (const auto& m : eyeglasses) {
    for (const char* c : m.colours) {
      const std::string sku = std::string(m.code) + "-" + c;
      EXPECT_TRUE(listed.count(sku)) << sku;
      Json r = async("getProductsStock", Json{{"product", {{"sku", sku}}}});
      EXPECT_EQ(code(r), 0) << sku;
      // Tests the type and not the amount, so a stock of 0 passes.
      EXPECT_TRUE(r["product"]["number"].is_number()) << sku;
    }
  }
  // Colours are text, because "02" would lose its zero as a number.
  for (const char* c : {"100", "94", "284", "252", "02", "282", "43", "14", "92", "24", "86"}) {
    const std::string sku = std::string("TVA-22B-390-") + c;
    EXPECT_TRUE(listed.count(sku)) << sku;
    // Sunglass stock has its own operation and its own key, although getProducts lists both kinds
    // together.
    Json r = async("getSunglassesProductsStock", Json{{"sunglass", {{"sku", sku}}}});
    EXPECT_EQ(code(r), 0) << sku;
    EXPECT_TRUE(r["sunglass"]["number"].is_number()) << sku;
  }
}

TEST_F(OperationsTest, CollaborationSetsCarryTheBuiltInSetAndReadableWindows) {
  // Pairs the reply key with the content type that belongs to it; the failure table shows that the
  // other type is refused with 2.
  for (auto [list, type] : {std::pair{"psGroups", "01"}, std::pair{"sunglassesPsGroups", "02"}}) {
    // Wrapped in std::string so that the text is compared and not the pointers.
    Json reply = async(std::string(list) == "psGroups" ? "getPsGroups" : "getSunglassesPsGroups",
                       Json{{"contentType", type}, {"limit", 9999}});
    bool builtIn = false;
    for (const Json& set : reply[list]) {
      // parse() gives a result that tests false when the text is no readable time, so both ends of
      // the window must be present and valid.
      EXPECT_TRUE(IsoTime::parse(set["publicStaDate"].get<std::string>())) << set.dump();
      EXPECT_TRUE(IsoTime::parse(set["publicEndDate"].get<std::string>())) << set.dump();
      for (const char* key : {"psGroupId", "name", "contentBy", "thumbnailUrl", "copyrightUrl", "price", "patternIds",
                              "stampIds", "patternRestrictions", "stampRestrictions", "royaltyFlag", "displayOrder"})
        EXPECT_TRUE(set.contains(key)) << key;
      // The set with this id must be in both lists, wherever it stands in the order.
      if (set["psGroupId"] == "00000000") builtIn = true;
    }
    EXPECT_TRUE(builtIn) << list;
  }
  Json limited = async("getPsGroups", Json{{"contentType", "01"}, {"limit", 2}});
  // Exactly 2, which also needs at least two sets in the catalogue.
  EXPECT_EQ(limited["psGroups"].size(), 2u);
}

TEST_F(OperationsTest, PatternsStampsAndRulesMatchUp) {
  // Collects the rule ids first, so that each pattern can be checked for a validationId that
  // exists. A pattern naming an unknown rule would leave the app without limits to apply.
  Json rules = async("getPatternStampValidations")["validations"];
  std::set<std::string> ruleIds;
  for (const Json& r : rules) ruleIds.insert(r["validationId"].get<std::string>());
  Json patterns = async("getPatterns", Json{{"patternIds", {"P0001", "P0002", "P0003", "P9999"}}})["patterns"];
  // Four ids are asked for and three come back: the unknown P9999 is left out and does not fail
  // the request.
  ASSERT_EQ(patterns.size(), 3u);
  for (const Json& p : patterns) {
    EXPECT_TRUE(ruleIds.count(p["validationId"].get<std::string>())) << p.dump();
    // Fixture images resolve to files that exist.
    const std::string url = p["rightImageUrl"];
    ASSERT_EQ(url.rfind("file://", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(url.substr(7))) << url;
  }
  // Sunglasses have a separate rule list, so their stamps are checked against these ids and not
  // the ones above.
  Json sunRules = async("getSunglassesPatternStampValidations")["sunglassesValidations"];
  std::set<std::string> sunRuleIds;
  for (const Json& r : sunRules) sunRuleIds.insert(r["validationId"].get<std::string>());
  // Held in a variable for the loop below, which refers into it.
  const Json stamps = async("getSunglassesStamps", Json{{"stampIds", {"S0001", "S0002", "S0003", "S0004", "S0005"}}});
  EXPECT_EQ(stamps["sunglassesStamps"].size(), 5u);
  for (const Json& s : stamps["sunglassesStamps"])
    EXPECT_TRUE(sunRuleIds.count(s["validationId"].get<std::string>())) << s.dump();
}

TEST_F(OperationsTest, LensOptionsHaveBothPricesAndADefault) {
  Json reply = async("getLensOptions");
  // The default is given as an id, and is of use only if an option in the list has that id.
  const std::string def = reply["defaultId"];
  bool found = false;
  for (const Json& o : reply["lensList"]) {
    // The flag values "0" and "1" are object keys, so they are text here, and each option needs a
    // price under both.
    EXPECT_TRUE(o["lensFlag"]["0"]["price"].is_number());
    EXPECT_TRUE(o["lensFlag"]["1"]["price"].is_number());
    EXPECT_TRUE(o.contains("displayOrder"));
    if (o["id"] == def) found = true;
  }
  EXPECT_TRUE(found);
}

TEST_F(OperationsTest, AddressLookupGivesTheAddressObject) {
  Json address = sync("getAddress", Json{{"zipCode1", "530"}, {"zipCode2", "0001"}})["address"];
  EXPECT_EQ(address["province"], "大阪府");
  // The reply repeats the zip code that was asked for beside the address found.
  EXPECT_EQ(address["zipCode1"], "530");
}

TEST_F(OperationsTest, UserIsSavedAndReadBack) {
  // An empty mail is accepted, and the nested option list must come back as well.
  Json user{{"lastName", "山田"}, {"firstName", "花子"}, {"sex", "02"}, {"mail", ""},
            {"option", Json::array({Json{{"giftFlag", 0}, {"leftSph", -1.25}}})}};
  EXPECT_EQ(code(sync("saveUser", Json{{"user", user}})), 0);
  Json back = sync("getUser")["user"];
  EXPECT_EQ(back["lastName"], "山田");
  // -1.25 has an exact binary form, so comparing for equality is sound after the trip through JSON
  // text.
  EXPECT_EQ(back["option"][0]["leftSph"], -1.25);
}

}  // namespace service::testing
