/*
 * Runs the saved-design, order-design, SNS and gallery operations against a service with its own
 * storage folder, and checks the JSON replies together with the files on disk. The image copies
 * under files/my_designs are the common thread: a save creates them, an update replaces them and a
 * delete removes them, guided by paths kept in the database row. Two tests close and reopen the
 * service, one to alter a row by hand and one to see what persists. Synchronous operations answer
 * in the call's result, asynchronous ones through the event loop.
 */
#include "ServiceFixture.h"
#include "service/store/Database.h"

namespace service::testing {

using DesignsTest = ServiceFixture;

namespace {
// Counts regular files at any depth. A folder that does not exist counts as 0 and directories are
// not counted, so the result is 0 after a delete whether or not an empty folder stays behind.
std::size_t filesUnder(const std::filesystem::path& dir) {
  std::size_t n = 0;
  std::error_code ec;
  if (!std::filesystem::exists(dir, ec)) return 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file()) ++n;
  return n;
}
}  // namespace

TEST_F(DesignsTest, MyDesignIsSavedUpdatedAndDeletedWithCopiesOfItsImages) {
  Json design = images("myDesignImage", false);
  design["sku"] = "KVA-21B-731-84";
  design["designTag"] = "";
  // Keeps the path of one of the app's own images, so that this file can be removed after the
  // save.
  const std::string source = design["myDesignImage3Path"];
  Json saved = sync("saveMyDesigns", Json{{"myDesign", design}});
  ASSERT_EQ(code(saved), 0) << saved.dump();
  const std::string id = saved["myDesign"]["myDesignId"];
  EXPECT_FALSE(id.empty());
  // One design yields seven files, the base number for the counts after the update and the delete.
  EXPECT_EQ(filesUnder(storage / "files" / "my_designs"), 7u);

  // The copies stay when the app's own files go.
  std::filesystem::remove(source);
  Json list = sync("getMyDesigns", Json{{"limit", 10}});
  ASSERT_EQ(list["myDesigns"].size(), 1u);
  const std::string url = list["myDesigns"][0]["myDesignImage3Url"];
  EXPECT_TRUE(std::filesystem::exists(url.substr(7)));

  // An update sends the whole image set again. The count below must stay at 7; 14 would mean that
  // the old copies were left beside the new ones.
  Json update = images("myDesignImage", false);
  update["myDesignId"] = id;
  update["sku"] = "KVA-21B-731-94";
  update["sunGlassFlag"] = 0;
  EXPECT_EQ(code(sync("updateMyDesigns", Json{{"myDesign", update}})), 0);
  EXPECT_EQ(filesUnder(storage / "files" / "my_designs"), 7u) << "old copies are replaced";
  EXPECT_EQ(sync("getMyDesigns")["myDesigns"][0]["sku"], "KVA-21B-731-94");

  EXPECT_EQ(code(sync("deleteMyDesigns", Json{{"myDesign", {{"myDesignId", id}}}})), 0);
  EXPECT_TRUE(sync("getMyDesigns")["myDesigns"].empty());
  EXPECT_EQ(filesUnder(storage / "files" / "my_designs"), 0u);
  // A second delete of the same id finds no row and answers 5, so a repeat is reported and not
  // taken as success.
  EXPECT_EQ(code(sync("deleteMyDesigns", Json{{"myDesign", {{"myDesignId", id}}}})), 5);
}

// The folder to clean up comes from the image path in the database row. Each case stores a path
// whose parent is not a plain folder inside the store's area, then runs the operation that would
// clear it. The operation must still answer 0, while the folder outside, the database and the
// other design's copies stay.
TEST_F(DesignsTest, DeleteAndUpdateRemoveOnlyAPlainFolderOfTheirOwnStore) {
  namespace fs = std::filesystem;
  const fs::path area = storage / "files" / "my_designs";
  const fs::path victim = temp.path() / "outside" / "victim";
  fs::create_directories(victim);
  std::ofstream(victim / "keep.png") << "x";
  auto save = [&] {
    Json design = images("myDesignImage", false);
    design["sku"] = "KVA-21B-731-84";
    return sync("saveMyDesigns", Json{{"myDesign", design}})["myDesign"]["myDesignId"].get<std::string>();
  };
  // A damaged service database names a folder for the design's images.
  auto pointAt = [&](const std::string& id, const fs::path& file) {
    // The service is closed before the row is changed by hand, so that it neither holds the file
    // open nor keeps older state in memory.
    service.reset();
    {
      // The inner scope ends the statement and then this connection before open() starts a service
      // on the same file.
      store::Database db(storage / EmbeddedOrderService::kDatabaseName);
      // The images column holds JSON text. The new value has a single path, so the parent folder
      // of that one file is all that the service can go by.
      auto s = db.prepare("UPDATE my_designs SET images = ?2 WHERE id = ?1");
      s.bind(1, id).bind(2, Json{{"myDesignImage1Path", file.string()}}.dump()).run();
    }
    open();
  };
  struct Case {
    const char* name;
    // A function and not a ready path, because the link case has to create its link at the moment
    // the case runs, once for each operation.
    std::function<fs::path()> file;
  } cases[] = {
      {"a folder outside the store", [&] { return victim / "a.png"; }},
      {"the store's area itself", [&] { return area / "a.png"; }},
      {"the store's root", [&] { return storage / "files" / "a.png"; }},
      {"a way out of the area", [&] { return area / "x" / ".." / ".." / ".." / ".." / "outside" / "victim" / "a.png"; }},
      {"a link in the area", [&] {
         // The area exists by now, since save() has run before file() is called. Creating the link
         // throws if the name is taken, which is why each round removes it at its end.
         fs::create_directory_symlink(victim, area / "link");
         return area / "link" / "a.png";
       }},
  };
  // Both operations drop the earlier copies of a design, so each has to pass all the cases.
  for (const char* op : {"deleteMyDesigns", "updateMyDesigns"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(op) + ": " + c.name);
      // The first design is a bystander that nothing points at; only the row of the second one is
      // altered.
      const std::string other = save();
      const std::string id = save();
      pointAt(id, c.file());
      // A delete needs just the id, while an update is refused unless it also has the images and a
      // SKU.
      Json request{{"myDesignId", id}};
      if (std::string(op) == "updateMyDesigns") {
        request = images("myDesignImage", false);
        request["myDesignId"] = id;
        request["sku"] = "KVA-21B-731-84";
      }
      // A path that may not be cleared does not fail the request: the row is still deleted or
      // updated.
      EXPECT_EQ(code(sync(op, Json{{"myDesign", request}})), 0);
      EXPECT_TRUE(fs::exists(victim / "keep.png"));
      // The database lies directly in the storage folder, so it would go if a folder too far up
      // were removed.
      EXPECT_TRUE(fs::exists(storage / EmbeddedOrderService::kDatabaseName));
      // The other design keeps its copies.
      Json list = sync("getMyDesigns", Json{{"limit", 100}});
      // Designs pile up over the rounds: a delete round leaves one and an update round two, 15 at
      // the end, well below the limit of 100.
      for (const auto& d : list["myDesigns"])
        if (d["myDesignId"] == other) {
          EXPECT_TRUE(fs::exists(d["myDesignImage3Url"].get<std::string>().substr(7)));
        }
      // Removes the link itself and not the folder it leads to. In the cases without a link there
      // is nothing to remove, and the call returns false without an error.
      fs::remove(area / "link");
    }
  }
}

TEST_F(DesignsTest, SunglassDesignsSendFourImages) {
  Json design = images("myDesignImage", true);
  design["sku"] = "TVA-22B-390-24";
  design["sunGlassFlag"] = 1;
  EXPECT_EQ(code(sync("saveMyDesigns", Json{{"myDesign", design}})), 0);
  // An eyeglass SKU with the sunglass flag, or a sunglass design missing its lens, is refused.
  Json wrongSku = design;
  // The SKU must agree with the flag: the same images and sunGlassFlag 1 pass with the TVA SKU
  // above and get 2 with this one.
  wrongSku["sku"] = "KVA-21B-731-84";
  EXPECT_EQ(code(sync("saveMyDesigns", Json{{"myDesign", wrongSku}})), 2);
  Json noLens = design;
  noLens.erase("myDesignImage3Path");
  EXPECT_EQ(code(sync("saveMyDesigns", Json{{"myDesign", noLens}})), 2);
  // Three saves were tried and one was accepted, so a refused save leaves no row behind.
  EXPECT_EQ(sync("getMyDesigns")["myDesigns"].size(), 1u);

  Json order = images("designImage", true);
  order["sku"] = "TVA-22B-390-24";
  order["designTag"] = "";
  order["sunGlassFlag"] = 1;
  Json reply = async("saveDesignsForOrders", order);
  EXPECT_EQ(code(reply), 0);
  // The default "" makes a reply without designId fail the check instead of throwing.
  EXPECT_FALSE(reply.value("designId", "").empty());
}

TEST_F(DesignsTest, SnsUploadGivesTheUrlsOfCopies) {
  Json reply = async("saveDesignsForSns", Json{{"designImage1Path", image("b.png")}, {"designImage2Path", image("a.png")}});
  ASSERT_EQ(code(reply), 0);
  for (const char* key : {"designImage1Url", "designImage2Url"}) {
    const std::string url = reply[key];
    // rfind with position 0 matches at the start of the text only. It is an ASSERT because
    // substr(7) below throws on a text shorter than 7 characters.
    ASSERT_EQ(url.rfind("file://", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(url.substr(7)));
  }
}

TEST_F(DesignsTest, GalleryPagesByNextKeyNewestFirst) {
  // The gallery starts with 12 entries, so pages of 10 give 10 and then 2. The last page is known
  // by its missing nextKey.
  Json first = sync("getGalleries", Json{{"limit", 10}});
  ASSERT_EQ(code(first), 0);
  ASSERT_EQ(first["galleries"].size(), 10u);
  ASSERT_TRUE(first.contains("nextKey"));
  Json second = sync("getGalleries", Json{{"limit", 10}, {"nextKey", first["nextKey"]}});
  EXPECT_EQ(second["galleries"].size(), 2u);
  EXPECT_FALSE(second.contains("nextKey"));
  for (const char* key : {"sku", "galleryId", "galleryImage1Url", "galleryImage2Url", "galleryImage7Url", "userName",
                          "userImageUrl", "likes", "like", "purchasableFlag"})
    EXPECT_TRUE(first["galleries"][0].contains(key)) << key;

  // A posted design comes first.
  Json post = images("designImage", false);
  post["sku"] = "PVA-21B-847-76";
  post["userName"] = "tester";
  post["userImageUrl"] = "";
  post["designTag"] = "";
  Json saved = async("saveDesignsForGalleries", post);
  ASSERT_EQ(code(saved), 0);
  Json again = sync("getGalleries", Json{{"limit", 10}});
  // The new post is placed before the 12 seeded entries and starts with no likes.
  EXPECT_EQ(again["galleries"][0]["galleryId"], saved["galleryId"]);
  EXPECT_EQ(again["galleries"][0]["likes"], 0);
  // Only own posts can be deleted.
  EXPECT_EQ(code(sync("deleteGalleries", Json{{"gallery", {{"galleryId", saved["galleryId"]}}}})), 0);
  // 13 entries with the post, 12 again after its deletion.
  EXPECT_EQ(sync("getGalleries", Json{{"limit", 100}})["galleries"].size(), 12u);
}

TEST_F(DesignsTest, LikesAddAndRemoveOnce) {
  // With limit 1 each read gives the first entry. The later reads compare with this one, so a like
  // must not change the order.
  Json page = sync("getGalleries", Json{{"limit", 1}});
  const Json entry = page["galleries"][0];
  const std::string id = entry["galleryId"];
  const int likes = entry["likes"];
  ASSERT_EQ(entry["like"], 0);
  // The call's own result tells success, the reply follows.
  auto text = service->call("saveMyFavoriteGallery", Json{{"gallery", {{"galleryId", id}}}}.dump(), std::string("f1"));
  EXPECT_EQ(Json::parse(*text)["resultCode"], 0);
  // Delivers the reply of the direct call above before the next request is made.
  loop.runPending();
  // The second like of the same gallery must not count again: the total is likes + 1, not likes +
  // 2. The doubled removal below likewise ends at likes and not at likes - 1.
  async("saveMyFavoriteGallery", Json{{"gallery", {{"galleryId", id}}}});
  Json liked = sync("getGalleries", Json{{"limit", 1}})["galleries"][0];
  EXPECT_EQ(liked["like"], 1);
  EXPECT_EQ(liked["likes"], likes + 1);
  async("deleteMyFavoriteGallery", Json{{"gallery", {{"galleryId", id}}}});
  async("deleteMyFavoriteGallery", Json{{"gallery", {{"galleryId", id}}}});
  Json unliked = sync("getGalleries", Json{{"limit", 1}})["galleries"][0];
  EXPECT_EQ(unliked["like"], 0);
  EXPECT_EQ(unliked["likes"], likes);
}

TEST_F(DesignsTest, StateSurvivesAReopenOfTheDatabase) {
  // Writes one item of each kind before the reopen: device id, design, user and favourite. Each is
  // then read back through a new service on the same storage.
  const std::string uuid = sync("getUuid")["uuid"];
  Json design = images("myDesignImage", false);
  design["sku"] = "KVA-22B-418-34";
  const std::string myId = sync("saveMyDesigns", Json{{"myDesign", design}})["myDesign"]["myDesignId"];
  sync("saveUser", Json{{"user", {{"lastName", "佐藤"}}}});
  const std::string galleryId = sync("getGalleries", Json{{"limit", 1}})["galleries"][0]["galleryId"];
  async("saveMyFavoriteGallery", Json{{"gallery", {{"galleryId", galleryId}}}});

  reopen();
  EXPECT_TRUE(std::filesystem::exists(service->databaseFile()));
  EXPECT_EQ(sync("getUuid")["uuid"], uuid);
  Json list = sync("getMyDesigns");
  ASSERT_EQ(list["myDesigns"].size(), 1u);
  EXPECT_EQ(list["myDesigns"][0]["myDesignId"], myId);
  EXPECT_EQ(sync("getUser")["user"]["lastName"], "佐藤");
  EXPECT_EQ(sync("getGalleries", Json{{"limit", 1}})["galleries"][0]["like"], 1);
  EXPECT_EQ(sync("getGalleries", Json{{"limit", 100}})["galleries"].size(), 12u) << "fixtures are seeded once";
  // Ids keep counting after the reopen.
  const std::string second = sync("saveMyDesigns", Json{{"myDesign", design}})["myDesign"]["myDesignId"];
  // A counter that began again after the reopen would give the second design the id of the first.
  EXPECT_NE(second, myId);
}

}  // namespace service::testing
