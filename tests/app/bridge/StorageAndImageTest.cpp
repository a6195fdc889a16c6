/*
 * Covers storage files, images saved for web pages and for sharing, and the image loader, all
 * inside the fixture's temporary folder. Local work is checked on disk or through callbacks, and
 * downloads go through a real HTTP client to a loopback server that answers from a script. Results
 * of the loader and of downloads arrive by way of the event loop, so a test has to run the loop
 * before it looks at them. Tests that need the network call withHttp() first and then wait with
 * runUntil().
 */
#include "BridgeFixture.h"

#include <chrono>
#include <thread>

#include "LoopbackServer.h"
#include "app/media/VeskImageLoader.h"
#include "app/net/PlainFileName.h"
#include "app/net/VeskStorage.h"
#include "app/net/VeskStorageType.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/services/CurlHttpClient.h"

namespace vesk::testing {
namespace {

using net::VeskStorage;
using net::VeskStorageType;
namespace fs = std::filesystem;

// Encodes a one-colour image as a response body. The string is built from a byte range because PNG
// data holds zero bytes, which would end a C string early.
std::string pngBytes(int w, int h, std::uint32_t argb) {
  runtime::bitmap::BitmapData b(w, h, true, argb);
  auto bytes = runtime::bitmap::PngCodec::encode(b);
  return std::string(bytes.begin(), bytes.end());
}

class StorageAndImageTest : public BridgeFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the rest builds on the fixture's state. The provider
    // reads webRoot when asked, and its second value names the folder below webRoot in which page
    // images are expected.
    BridgeFixture::SetUp();
    webRoot = temp.path() / "root" / "cache" / "webview";
    Bindings::setWebContentsProvider([this] { return std::make_pair(webRoot.string(), std::string("1700000000000")); });
  }

  void withHttp() {
    // The client shares the fixture's loop, so its answers appear only while that loop is being
    // run.
    http = std::make_shared<runtime::services::CurlHttpClient>(loop);
    services.http = http;
  }

  // Runs the loop until done() holds or five seconds passed.
  bool runUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the deadline, so one that already holds returns true without
    // running the loop at all. The short sleep gives transfers time to move on without a busy
    // loop.
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      loop.runPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  fs::path webRoot;
  std::shared_ptr<runtime::services::CurlHttpClient> http;
};

TEST_F(StorageAndImageTest, StorageFileRoundTripsPlainObjects) {
  auto s = VeskStorage::getLocal(VeskStorageType::APPLICATIONE, "terms");
  // data stays null until readStorage() is called, and a missing file then turns it into an empty
  // object. Null therefore means "not read yet" and {} means "nothing stored".
  EXPECT_TRUE(s->data.is_null());
  s->readStorage();
  EXPECT_EQ(s->data, Json::object());
  EXPECT_FALSE(fs::exists(s->file()));  // reading made nothing
  EXPECT_EQ(s->file(), temp.path() / "root" / "application_storage" / "terms");
  // One value of each JSON kind, nested ones included. Comparing the dumps also covers key order
  // and number format: -3 must come back as an integer and not as -3.0.
  s->data = Json::parse(R"({"accepted":true,"n":1.5,"i":-3,"t":"テキスト","a":[1,"x",null,{"k":false}],"o":{"z":null}})");
  s->flush();
  auto t = VeskStorage::getLocal("application_storage", "terms");
  t->readStorage();
  EXPECT_EQ(t->data.dump(), s->data.dump());
  EXPECT_TRUE(t->data["i"].is_number_integer());
  t->deleteFile();
  EXPECT_FALSE(fs::exists(s->file()));
  t->deleteFile();  // gone already: nothing happens
}

TEST_F(StorageAndImageTest, DamagedFilesReadAsEmptyObjects) {
  const fs::path dir = temp.path() / "root" / "application_storage";
  fs::create_directories(dir);
  std::ofstream(dir / "broken") << R"({"accepted": tr)";
  // Valid JSON, but not an object. It has to end up like the cut-off text in "broken", as callers
  // look up keys in data.
  std::ofstream(dir / "array") << "[1,2]";
  for (const char* name : {"broken", "array"}) {
    auto s = VeskStorage::getLocal(VeskStorageType::APPLICATIONE, name);
    s->readStorage();
    EXPECT_EQ(s->data, Json::object()) << name;
  }
}

TEST_F(StorageAndImageTest, FoldersByType) {
  EXPECT_EQ(*VeskStorage::getDirectoryByStorageType("cache"), temp.path() / "root" / "cache");
  EXPECT_EQ(*VeskStorage::getDirectoryByStorageType("documents"), temp.path() / "root" / "documents");
  const auto tmp = VeskStorage::getDirectoryByStorageType("temp");
  ASSERT_TRUE(tmp);
  // The temp folder is the same on each request; only the storage objects below get folders of
  // their own.
  EXPECT_EQ(*VeskStorage::getDirectoryByStorageType("temp"), *tmp);
  // An unknown type gives an empty optional here, but the constructor throws because it has no
  // folder to work in.
  EXPECT_FALSE(VeskStorage::getDirectoryByStorageType("elsewhere"));
  EXPECT_THROW(VeskStorage("elsewhere", "x"), std::invalid_argument);
  VeskStorage a("temp", "flag"), b("temp", "flag");
  EXPECT_EQ(a.file().parent_path().filename(), "temp");
  EXPECT_NE(a.file(), b.file());  // each temp object has a folder of its own
}

TEST_F(StorageAndImageTest, ImagesForPagesAreWrittenOnceAndNamedPlainly) {
  const fs::path copy = webRoot / "1700000000000";
  // Without an image and without an earlier copy there is no name to give. Further down the same
  // call returns "ORD-1.png", because by then the file exists and is used from the cache.
  EXPECT_EQ(VeskStorage::saveImageForWebview(nullptr, "ORD-1"), "");
  runtime::bitmap::BitmapData image(4, 3, true, 0xFF112233);
  EXPECT_EQ(VeskStorage::saveImageForWebview(&image, "ORD-1"), "ORD-1.png");
  EXPECT_TRUE(VeskStorage::hasImageForWebView("ORD-1.png"));
  EXPECT_EQ(runtime::bitmap::PngCodec::readFile(copy / "ORD-1.png")->getPixel32(0, 0), 0xFF112233u);
  EXPECT_EQ(VeskStorage::saveImageForWebview(nullptr, "ORD-1"), "ORD-1.png");
  EXPECT_TRUE(logHas("キャッシュを利用します。"));
  // An order number from the service cannot leave the folder.
  const std::string name = VeskStorage::saveImageForWebview(&image, "../../../outside/evil");
  // Only the last path part is kept, so "../../../outside/evil" becomes "evil" and lands beside
  // the other copies.
  EXPECT_EQ(name, "evil.png");
  EXPECT_TRUE(fs::exists(copy / "evil.png"));
  EXPECT_FALSE(fs::exists(temp.path() / "root" / "outside"));
  // Names made of dots alone must not come out as a folder reference, so ".." turns into "_".
  // Backslashes separate parts as slashes do, and a leading dot is dropped.
  EXPECT_EQ(net::PlainFileName::of(".."), "_");
  EXPECT_EQ(net::PlainFileName::of("a\\..\\b"), "b");
  EXPECT_EQ(net::PlainFileName::of(".hidden"), "hidden");
  const std::string stamped = VeskStorage::saveImageForWebview(&image, "");
  // An empty order number is replaced by a generated stem of 13 characters, and ".png" adds the
  // other 4.
  EXPECT_EQ(stamped.size(), 13u + 4u);
}

TEST_F(StorageAndImageTest, ShareImageLiesOnAWhiteSheet) {
  // The sheet is 800 x 450 and the picture 334 high, which leaves 450 - 334 = 116 rows, 58 above
  // and 58 below. Blue therefore covers rows 58 to 391, and the checks sit on both sides of each
  // edge.
  const auto src = png(temp.path() / "preview_01.png", 800, 334, 0xFF0000FF);
  std::string out;
  VeskStorage::saveTempImagePathForSns(src.string(), [&](const std::string& p) { out = p; });
  ASSERT_FALSE(out.empty());
  auto sheet = runtime::bitmap::PngCodec::readFile(out);
  ASSERT_EQ(sheet->width(), 800);
  ASSERT_EQ(sheet->height(), 450);
  EXPECT_EQ(sheet->getPixel32(10, 57), 0xFFFFFFFFu);
  EXPECT_EQ(sheet->getPixel32(10, 58), 0xFF0000FFu);
  EXPECT_EQ(sheet->getPixel32(10, 58 + 333), 0xFF0000FFu);
  EXPECT_EQ(sheet->getPixel32(10, 58 + 334), 0xFFFFFFFFu);
  // The marker shows that the callback really ran with an empty path for the missing file, and was
  // not just skipped.
  out = "unset";
  VeskStorage::saveTempImagePathForSns((temp.path() / "missing.png").string(), [&](const std::string& p) { out = p; });
  EXPECT_EQ(out, "");
}

TEST_F(StorageAndImageTest, GalleryImageIsDownloadedWithThreeAttempts) {
  withHttp();
  LoopbackServer server;
  // Two failures and then the image: the third attempt is the last one that may succeed.
  server.script({{500, ""}, {404, ""}, {200, pngBytes(5, 5, 0xFF00FF00)}});
  std::optional<std::string> out;
  VeskStorage::saveTempImagePathForGallery(server.url("/g/1.png"), [&](const std::string& p) { out = p; });
  ASSERT_TRUE(runUntil([&] { return out.has_value(); }));
  EXPECT_EQ(server.paths().size(), 3u);
  ASSERT_FALSE(out->empty());
  EXPECT_EQ(runtime::bitmap::PngCodec::readFile(*out)->getPixel32(2, 2), 0xFF00FF00u);

  server.script({{500, ""}});
  // Must be emptied before the next request, or runUntil() would return at once on the old answer.
  out.reset();
  VeskStorage::saveTempImagePathForGallery(server.url("/g/2.png"), [&](const std::string& p) { out = p; });
  ASSERT_TRUE(runUntil([&] { return out.has_value(); }));
  EXPECT_EQ(*out, "");
  // paths() keeps counting across scripts: 3 requests from the first download and 3 from this one.
  // After the third failure the callback gets an empty path.
  EXPECT_EQ(server.paths().size(), 6u);

  out.reset();
  // A path that is not a web address is handed back unchanged during the call, so no loop run is
  // needed.
  VeskStorage::saveTempImagePathForGallery("/local/file.png", [&](const std::string& p) { out = p; });
  EXPECT_EQ(out, std::optional<std::string>("/local/file.png"));
}

TEST_F(StorageAndImageTest, ImageLoaderReadsLocalFilesLater) {
  media::VeskImageLoader loader;
  int complete = 0, error = 0;
  // The handlers are kept in variables because has() is later asked about this very handler.
  auto onComplete = framework::models::makeHandler([&] { ++complete; });
  auto onError = framework::models::makeHandler([&] { ++error; });
  loader.add("complete", onComplete);
  loader.add("error", onError);
  loader.loadFile(png(temp.path() / "p.png", 7, 3, 0xFF445566));
  EXPECT_EQ(complete, 0);  // never inside the call
  run();
  EXPECT_EQ(complete, 1);
  ASSERT_TRUE(loader.bitmapData());
  EXPECT_EQ(loader.bitmapData()->width(), 7);
  EXPECT_EQ(loader.bitmapData()->getPixel32(1, 1), 0xFF445566u);

  loader.loadFile(temp.path() / "missing.png");
  // The temporary stream creates the file and closes it at the end of the statement, which leaves
  // zero bytes.
  std::ofstream(temp.path() / "empty.png");
  loader.loadFile(temp.path() / "empty.png");
  run();
  // Neither the missing nor the empty file fires an event, so a caller that waits for one of the
  // two would get no answer.
  EXPECT_EQ(complete, 1);
  EXPECT_EQ(error, 0);

  std::ofstream(temp.path() / "bad.png") << "not an image";
  loader.loadFile(temp.path() / "bad.png");
  run();
  // Content that cannot be decoded does report an error, and the bitmap of the earlier successful
  // load is gone as well.
  EXPECT_EQ(error, 1);
  EXPECT_FALSE(loader.bitmapData());
  EXPECT_THROW(loader.load(""), std::exception);
  loader.dispose();
  // dispose() takes the listeners off too, not just the image.
  EXPECT_FALSE(loader.has("complete", onComplete));
}

TEST_F(StorageAndImageTest, ImageLoaderUsesTheCacheBeforeTheNetwork) {
  withHttp();
  LoopbackServer server;
  server.script({{200, pngBytes(3, 2, 0xFFAA0000)}});
  media::VeskImageLoader loader;
  int complete = 0, error = 0;
  loader.add("complete", framework::models::makeHandler([&] { ++complete; }));
  loader.add("error", framework::models::makeHandler([&] { ++error; }));

  loader.load(server.url("/img/a.png"));
  // Waits for either event, so a failed load ends the wait at once and shows up in the next check
  // instead of using up the five seconds.
  ASSERT_TRUE(runUntil([&] { return complete + error > 0; }));
  EXPECT_EQ(complete, 1);
  EXPECT_EQ(loader.bitmapData()->getPixel32(0, 0), 0xFFAA0000u);
  EXPECT_EQ(server.paths(), std::vector<std::string>{"/img/a.png"});
  // The loader writes nothing into the cache itself.
  const fs::path cache = media::VeskImageLoader::cacheFolder();
  EXPECT_TRUE(fs::is_directory(cache));
  EXPECT_TRUE(fs::is_empty(cache));

  // A copy under the cache name is decoded without a request, for http and https alike.
  const std::string name = media::VeskImageLoader::cacheNameOf("https://127.0.0.1:" + std::to_string(server.port()) + "/img/b.png");
  EXPECT_EQ(name, media::VeskImageLoader::cacheNameOf(server.url("/img/b.png")));
  // The scheme is dropped, the port stays and each slash becomes an underscore: "/img/b.png" ends
  // as "_img_b.png". Without the scheme, http and https share one entry.
  EXPECT_EQ(name, "127.0.0.1:" + std::to_string(server.port()) + "_img_b.png");
  // Blue, where the server's script holds a red image, so the pixel check tells which source was
  // used. The request count staying at 1 confirms it.
  png(cache / name, 2, 2, 0xFF0000AA);
  loader.load(server.url("/img/b.png"));
  ASSERT_TRUE(runUntil([&] { return complete == 2; }));
  EXPECT_EQ(loader.bitmapData()->getPixel32(0, 0), 0xFF0000AAu);
  EXPECT_EQ(server.paths().size(), 1u);

  server.script({{404, "missing"}});
  loader.load(server.url("/img/c.png"));
  ASSERT_TRUE(runUntil([&] { return error == 1; }));
  EXPECT_FALSE(loader.bitmapData());
  EXPECT_TRUE(logHas("io error... "));
  // Joined to a host, ".." is harmless as part of the longer name "x_.."; standing alone it is
  // replaced by "_".
  EXPECT_EQ(media::VeskImageLoader::cacheNameOf("http://x/.."), "x_..");
  EXPECT_EQ(media::VeskImageLoader::cacheNameOf(".."), "_");
}

}  // namespace
}  // namespace vesk::testing
