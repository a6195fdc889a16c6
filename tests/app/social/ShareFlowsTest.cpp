// The two share flows in the running app over the test host: the recording web view plays
// the pages, and the social stand-in answers every request in-process.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "app/VeskSettings.h"
#include "app/VeskStr.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/models/GlobalModel.h"
#include "app/datas/gallery/GalleryItemData.h"
#include "app/models/gallery/GalleryModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/mypage/MypageModel.h"
#include "app/models/social/FacebookModel.h"
#include "app/models/social/SocialModel.h"
#include "app/models/social/TwitterModel.h"
#include "app/net/VeskStorage.h"
#include "app/gallery/GalleryAppFixture.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/sql/SqlConnection.h"
#include "runtime/social/OAuth1Signer.h"
#include "support/social/SocialStandIn.h"

namespace vesk::testing {
namespace {

using models::social::FacebookModel;
using models::social::SocialModel;
using models::social::TwitterModel;
using runtime::social::OAuth1Signer;
using social::SocialStandIn;

// Ends in a slash because kCallback is made by plain appending. SetUp puts it into the settings as
// oauthDomain, so the addresses the models build and the ones the tests navigate to agree.
const std::string kDomain = "https://www.vesk.example/paint/";
const std::string kCallback = kDomain + "callback.html";

// Checks the two static parsers on their own, without the app running. The first table fixes how
// the verifier is picked out of an address, the second which addresses end the login.
TEST(TwitterLocationTest, VerifierAndCallbackTables) {
  struct V {
    const char* location;
    const char* verifier;
  };
  // The rows agree with reading only what follows the last question mark, or the whole text if
  // there is none: v2 is found after a second one, v6 is lost before one. The parameter name must
  // match in full, the first match wins (v4, not v5), and the value ends at a further equals sign
  // (v3).
  for (const V& c : std::initializer_list<V>{
           {"https://a/callback.html?oauth_token=t&oauth_verifier=v1", "v1"},
           {"https://a/x?y=1?oauth_verifier=v2&oauth_token=t", "v2"},
           {"https://a/callback.html?oauth_token=t&oauth_verifier=v3=extra", "v3"},
           {"https://a/callback.html?oauth_verifier_x=1&oauth_verifier=v4&oauth_verifier=v5", "v4"},
           {"https://a/callback.html?oauth_verifier=v6?oauth_token=t", ""},
           {"oauth_token=t&oauth_verifier=v7", "v7"},
           {"https://a/callback.html?oauth_token=t", ""},
       })
    EXPECT_EQ(TwitterModel::verifierOf(c.location), c.verifier) << c.location;

  struct C {
    std::string location;
    bool taken;
  };
  const std::string token = "standin-request-token";
  // An address is taken only when it is the callback page itself, carries the awaited token and
  // has a verifier. The order of the two parameters does not matter, and a callback address that
  // merely appears inside another address's query does not count.
  for (const C& c : std::vector<C>{
           {kCallback + "?oauth_token=" + token + "&oauth_verifier=v", true},
           {kCallback + "?oauth_verifier=v&oauth_token=" + token, true},
           // The authorize page holds the token but no verifier.
           {"http://127.0.0.1:1/oauth/authorize?oauth_token=" + token, false},
           // Another page, or the callback answering another token, is let through.
           {"https://evil.example/callback.html?oauth_token=" + token + "&oauth_verifier=v", false},
           {"https://evil.example/?next=" + kCallback + "&oauth_token=" + token + "&oauth_verifier=v", false},
           {kCallback + "?oauth_token=other&oauth_verifier=v", false},
           {kCallback + "?oauth_token=" + token, false},
       })
    EXPECT_EQ(TwitterModel::isCallbackFor(c.location, kCallback, token), c.taken) << c.location;
  // An empty awaited token matches nothing, not even an equally empty one in the address.
  // Otherwise a callback could be taken before any request token had been received.
  EXPECT_FALSE(TwitterModel::isCallbackFor(kCallback + "?oauth_token=&oauth_verifier=v", kCallback, ""));
}

class ShareFlowsTest : public GalleryAppFixture {
 protected:
  void SetUp() override {
    SocialStandIn::Options o;
    // The tests read tweets.jsonl, feeds.jsonl and the posted images from this folder, which
    // belongs to the test's own temporary directory.
    o.outDir = dir_.path() / "posts";
    standIn = std::make_unique<SocialStandIn>(o);
    standIn->start();  // gives it its address; the requests come in below, not over the socket
    auto s = VeskSettings::defaults();
    s.oauthDomain = kDomain;
    s.twitterApiBase = s.twitterUploadBase = s.facebookWebBase = s.facebookGraphBase = standIn->url();
    s.twitterConsumerKey = o.consumerKey;
    s.twitterConsumerSecret = o.consumerSecret;
    s.facebookAppId = "standin-app";
    VeskSettings::setCurrent(s);
    services_.http->setResponder([this](const runtime::services::HttpRequest& r) { return answer(r); });
    GalleryAppFixture::SetUp();
    // As the app sets them: the service's store and its fixture images.
    SocialModel::setSharedImageFolders({services_.storage->applicationStorage() / "order_service",
                                        std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "service"});
  }
  void TearDown() override { VeskSettings::setCurrent(VeskSettings::defaults()); }

  // A request as the stand-in's server would see it.
  std::optional<runtime::services::HttpResponse> answer(const runtime::services::HttpRequest& r) {
    ++requests;
    if (r.url.rfind(standIn->url(), 0) != 0) return std::nullopt;
    SocialStandIn::Request in;
    in.method = r.method == runtime::services::HttpRequest::Method::Post ? "POST" : "GET";
    // Cuts the base off and splits the rest at the first question mark: "/oauth/authorize?a=b"
    // becomes the path "/oauth/authorize" and the query "a=b". Without a question mark, find()
    // gives npos, so the path takes the whole rest and the query stays empty.
    const std::string rest = r.url.substr(standIn->url().size());
    in.path = rest.substr(0, rest.find('?'));
    if (rest.find('?') != std::string::npos) in.query = rest.substr(rest.find('?') + 1);
    in.headers = r.headers;
    if (!r.multipart.empty()) {
      // The boundary named here must be the one written between the parts below, and the closing
      // line needs its two extra dashes.
      in.contentType = "multipart/form-data; boundary=XyZ";
      for (const auto& p : r.multipart)
        in.body += "--XyZ\r\nContent-Disposition: form-data; name=\"" + p.name + "\"\r\n\r\n" + p.data + "\r\n";
      in.body += "--XyZ--\r\n";
    } else if (in.method == "POST") {
      in.contentType = "application/x-www-form-urlencoded";
      for (const auto& [k, v] : r.form) in.body += (in.body.empty() ? "" : "&") + OAuth1Signer::encode(k) + "=" + OAuth1Signer::encode(v);
    }
    const auto out = standIn->handle(in);
    runtime::services::HttpResponse response = runtime::services::ScriptedHttpClient::okResponse(out.body, out.status);
    response.headers = out.headers;
    return response;
  }

  SocialModel& social() { return *Vesk::model().social(); }
  // The view created most recently. Call it again after a step that opens a new one, as a pointer
  // kept from before still names the old view.
  std::shared_ptr<runtime::services::RecordingWebView> lastView() { return services_.webViews->last(); }
  // A saved design of this device with every image.
  std::filesystem::path seedDesign(std::uint32_t colour = 0xFF2040C0, int previewHeight = 334) {
    // The folder name is fixed, so a second call within a test writes over the same design. Files
    // that this helper does not write stay from the earlier round.
    const auto folder = Vesk::projectDir() / "1700000000009";
    std::filesystem::create_directories(folder);
    // 800 by 334 is lower than the 450 rows of the shared sheet, so framing has to add bands above
    // and below the picture.
    runtime::bitmap::BitmapData preview(800, previewHeight, false, colour);
    runtime::bitmap::PngCodec::writeFile(preview, folder / "preview_01.png");
    runtime::bitmap::PngCodec::writeFile(preview, folder / "preview_02.png");
    runtime::bitmap::BitmapData print(16, 8, false, 0xFF808080);
    for (const char* n : {"inner_left", "inner_right", "outer_left", "outer_right", "texture", "sunglass_lens"})
      runtime::bitmap::PngCodec::writeFile(print, folder / (std::string(n) + ".png"));
    std::ofstream(folder / "glasses.json") << R"({"sku":"KVA-21B-731-84","type":"normal"})";
    // Points the social model at the folder just written. This must happen before the share screen
    // opens, because the flow takes its previews and prints from the model.
    models::mypage::MypageModel::fillShare(social(), folder);
    return folder;
  }
  // Passes through the gallery list first, so that the list is in the history and a back from the
  // share screen has somewhere to return to.
  void shareFrom(const std::string& path) {
    goTo("gallery/index");
    goTo(path);
  }
  // Counts the designs published from this device by reading the order service's database
  // directly, without going through the app's models.
  std::size_t ownGalleries() {
    runtime::sql::SqlConnection db;
    db.open(services_.storage->applicationStorage() / "order_service" / "order_service.sqlite3");
    return db.execute("SELECT id FROM galleries WHERE own = 1").size();
  }
  // A file that was never written gives 0, because the first getline fails at once. The tests use
  // that to show that nothing was posted.
  std::size_t lines(const char* file) {
    std::ifstream in(dir_.path() / "posts" / file);
    std::size_t n = 0;
    for (std::string l; std::getline(in, l);) ++n;
    return n;
  }

  // Taps the centre of the object's bounds in stage coordinates, then runs one second so that the
  // alert can close and its handler can act.
  void tapOn(const runtime::display::DisplayObject& object) {
    const auto b = object.getBounds(nullptr);
    tap(b.x + b.width / 2, b.y + b.height / 2);
    run(1);
  }

  std::unique_ptr<SocialStandIn> standIn;
  int requests = 0;
};

TEST_F(ShareFlowsTest, TwitterGalleryShareTweetsTheFramedImageAndKeepsTheGalleryAuthor) {
  // Shares an existing gallery item, not a design of this device. The author must stay the item's
  // author all the way into the tweet, even though another user logs in.
  auto page = Vesk::sdk()->getGalleries();
  ASSERT_TRUE(page && !page->empty());
  const auto& item = *page->front();
  models::gallery::GalleryModel::fillShare(social(), item);
  social().userName = item.userName;
  goTo("gallery/index");
  goTo("share/twitter");
  auto twitter = social().twitter();
  EXPECT_EQ(twitter->state(), TwitterModel::STATE_AUTHENTICATING);
  auto view = lastView();
  ASSERT_TRUE(view && view->attached());
  EXPECT_EQ(view->viewport().y, Vesk::headerHeight() * Vesk::contentScale());
  ASSERT_EQ(view->loads().back().text, standIn->url() + "/oauth/authorize?oauth_token=standin-request-token");
  // The authorize page itself is let through; the callback is caught and never loaded.
  EXPECT_TRUE(view->navigate(standIn->url() + "/oauth/authorize?oauth_token=standin-request-token&lang=ja"));
  // The refused navigation is the hand-over: the view is disposed within the same call, before any
  // time has run. The token exchange, the upload and the tweet follow during run(2).
  EXPECT_FALSE(view->navigate(kCallback + "?oauth_token=standin-request-token&oauth_verifier=standin-verifier"));
  EXPECT_TRUE(view->disposed());
  run(2);
  // An ASSERT, because the JSON parsing below needs a line to read.
  ASSERT_EQ(lines("tweets.jsonl"), 1u);
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("092"));
  EXPECT_EQ(twitter->state(), TwitterModel::STATE_AUTHENTICATED);
  EXPECT_EQ(social().userName, item.userName);
  EXPECT_EQ(social().iconUrl, item.userImageUrl);
  EXPECT_EQ(ownGalleries(), 0u);  // a gallery item is not published again
  std::ifstream in(dir_.path() / "posts" / "tweets.jsonl");
  std::string line;
  std::getline(in, line);
  const auto tweet = nlohmann::json::parse(line);
  EXPECT_NE(tweet["status"].get<std::string>().find("DIZEZ by " + item.userName + " |"), std::string::npos);
  auto image = runtime::bitmap::PngCodec::readFile(dir_.path() / "posts" / tweet["image"].get<std::string>());
  ASSERT_TRUE(image);
  // The posted picture has the fixed sheet size of 800 by 450, which shows that the framed image
  // was uploaded and not the bare preview.
  EXPECT_EQ(image->width(), 800);
  EXPECT_EQ(image->height(), 450);
  // The previews were made local: native paths in the run's temporary folder.
  EXPECT_TRUE(SocialModel::isSharedImagePath(social().previewPathA()));
}

TEST_F(ShareFlowsTest, ShareLeftWithBackStartsNothingMore) {
  seedDesign();
  shareFrom("share/twitter");
  auto view = lastView();
  ASSERT_TRUE(view);
  Vesk::model().dispatch("trigerd_back");
  run(1);
  EXPECT_TRUE(view->disposed());
  EXPECT_EQ(Vesk::manager()->path(), "gallery/index");
  // The address is a valid callback for the token of the share that was left. The view still
  // refuses it, but no tweet and no gallery row may come of it.
  EXPECT_FALSE(view->navigate(kCallback + "?oauth_token=standin-request-token&oauth_verifier=standin-verifier"));
  run(2);
  EXPECT_EQ(lines("tweets.jsonl"), 0u);
  EXPECT_EQ(ownGalleries(), 0u);

  // Facebook: back while the login page shows; a late callback does nothing.
  shareFrom("share/facebook");
  auto login = lastView();
  ASSERT_TRUE(login && login->attached());
  const std::string dialog = login->loads().back().text;
  // Skips the 6 characters of "state=" and takes everything to the end of the address, so this
  // relies on the state being the last parameter of the login address.
  const std::string state = dialog.substr(dialog.find("state=") + 6);
  Vesk::model().dispatch("trigerd_back");
  run(1);
  EXPECT_TRUE(login->disposed());
  // Facebook's answer arrives behind the number sign, in the fragment, and not in the query as
  // with Twitter. The state is the right one here, so only the ended share can stop it.
  login->navigate(kCallback + "#access_token=standin-fb-token&state=" + state);
  run(2);
  EXPECT_EQ(ownGalleries(), 0u);
  // The login view is still the last one created, so the late token opened nothing.
  EXPECT_EQ(services_.webViews->created().back(), login);  // no feed dialog
}

TEST_F(ShareFlowsTest, FacebookMydesignPostsAndTheFeedOutcomes) {
  seedDesign();
  shareFrom("share/facebook");
  auto facebook = social().facebook();
  // Plays the whole Facebook flow for a design of this device: login, publication to the
  // galleries, the feed dialog and its post id.
  EXPECT_TRUE(facebook->initialized());
  auto login = lastView();
  ASSERT_TRUE(login);
  const std::string dialog = login->loads().back().text;
  const std::string state = dialog.substr(dialog.find("state=") + 6);
  // A token from elsewhere, or with another state, is not taken.
  EXPECT_FALSE(login->navigate(kCallback + "#access_token=forged&state=wrong"));
  // A refused token must leave the login open, since the real callback still has to come through
  // the same view.
  run(1);
  EXPECT_FALSE(login->disposed());
  EXPECT_FALSE(login->navigate(kCallback + "#access_token=standin-fb-token&expires_in=3600&state=" + state));
  run(2);
  EXPECT_TRUE(login->disposed());
  // The name comes from the logged-in account. It also becomes the painter's name, unlike in the
  // gallery share, where the item's author is kept.
  EXPECT_EQ(social().userName, "Standin User");
  EXPECT_EQ(social().paintBy, "Standin User");
  EXPECT_EQ(ownGalleries(), 1u);
  auto feed = lastView();
  ASSERT_NE(feed, login);
  // The dialog starts right below the status bar and covers the header, while the Twitter page
  // starts below the header.
  EXPECT_EQ(feed->viewport().y, Vesk::statusBarHeight() * Vesk::contentScale());
  // On the callback page without a post id or a cancel mark: the dialog stays.
  EXPECT_TRUE(feed->navigate(kCallback + "?x=1"));
  EXPECT_FALSE(feed->disposed());
  EXPECT_FALSE(feed->navigate(kCallback + "?post_id=1000_4000#_=_"));
  EXPECT_TRUE(feed->disposed());
  run(1);
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("092"));

  // The outcomes are 1 for posted, -1 for cancelled and 0 for not decided yet, in which case the
  // dialog stays open.
  struct O {
    std::string location;
    int outcome;
  };
  // A post id counts only on the callback page and is looked at before the cancel mark, since the
  // address carrying both gives 1. The mark alone means cancelled on any page listed here.
  for (const O& c : std::vector<O>{{kCallback + "?post_id=1", 1},
                                   {kCallback + "?post_id=1#_=_", 1},
                                   {kCallback + "#_=_", -1},
                                   {"https://elsewhere/#_=_", -1},
                                   {"https://elsewhere/?post_id=1", 0},
                                   {kCallback, 0}})
    EXPECT_EQ(FacebookModel::feedOutcome(c.location), c.outcome) << c.location;
  // Every "[NAME]" replaced; the query decodes to the texts themselves.
  const std::string address = FacebookModel::feedAddress("file:///x.png", "A & B");
  const auto query = OAuth1Signer::parseForm(address.substr(address.find('?') + 1));
  // The ampersand in "A & B" is what makes the count useful: left unencoded, it would split the
  // description and the query would no longer hold seven pairs.
  ASSERT_EQ(query.size(), 7u);
  EXPECT_EQ(query[6].second, "DIZEZ by A & B | VESK PAINTでオリジナルメガネをデザイン " + kDomain);
  EXPECT_EQ(FacebookModel::feedAddress("p", ""), FacebookModel::feedAddress("p", ""));
  // Reuses the question mark's position from the first address, which works because both have the
  // same text before it. An empty name leaves its two surrounding spaces, hence the double space.
  EXPECT_EQ(OAuth1Signer::parseForm(FacebookModel::feedAddress("p", "").substr(address.find('?') + 1))[6].second.rfind("DIZEZ by  |", 0), 0u);
}

TEST_F(ShareFlowsTest, UnreadablePreviewStopsTheShareWithTheUploadAlert) {
  const auto folder = seedDesign();
  // Overwrites the preview after seedDesign has registered the folder. The temporary stream closes
  // at the end of the statement, so the bytes are on disk before the share starts.
  std::ofstream(folder / "preview_01.png") << "not a picture";
  shareFrom("share/facebook");
  auto login = lastView();
  const std::string dialog = login->loads().back().text;
  login->navigate(kCallback + "#access_token=standin-fb-token&state=" + dialog.substr(dialog.find("state=") + 6));
  run(1);
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("076"));
  EXPECT_EQ(display::VeskAlert::getInstance()->messageField()->text(), VeskStr::getStringById("077"));
  // Closing the alert ends the share and leads back to the list. Nothing has been published or
  // posted by then, as the preview is read first.
  tapOn(*display::VeskAlert::getInstance()->positiveArea());
  run(1);
  EXPECT_EQ(Vesk::manager()->path(), "gallery/index");
  EXPECT_EQ(ownGalleries(), 0u);
  EXPECT_EQ(lines("feeds.jsonl"), 0u);
}

TEST_F(ShareFlowsTest, GalleryImagesOnlyFromTheWebOrTheServicesStore) {
  // Narrows the allowed folders to the service's store alone, without the fixture images that
  // SetUp had also allowed.
  SocialModel::setSharedImageFolders({services_.storage->applicationStorage() / "order_service"});
  const auto store = services_.storage->applicationStorage() / "order_service" / "files" / "x.png";
  std::filesystem::create_directories(store.parent_path());
  runtime::bitmap::BitmapData picture(800, 450, false, 0xFF336699);
  runtime::bitmap::PngCodec::writeFile(picture, store);
  EXPECT_TRUE(SocialModel::isSharedImagePath(store));
  EXPECT_FALSE(SocialModel::isSharedImagePath("/etc/passwd"));
  // Starts with the allowed folder's text but climbs three levels: from "files" to
  // "order_service", to the application storage and out of it. Comparing the beginnings of the
  // unresolved paths would accept it.
  EXPECT_FALSE(SocialModel::isSharedImagePath(store.parent_path() / ".." / ".." / ".." / "x.png"));
  EXPECT_FALSE(SocialModel::isSharedImagePath("relative/x.png"));

  // A "file://" address of the store is taken as its path; a local file elsewhere stops.
  social().beginShare();
  social().setPreviewPathA("file://" + store.string());
  social().setPreviewPathB("file://" + store.string());
  // The flag shows whether the share may continue. makePreviewsLocal calls back only when both
  // previews are usable; otherwise it raises the alert and the callback stays unused.
  bool done = false;
  social().makePreviewsLocal([&] { done = true; });
  run(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(social().previewPathA(), store.string());
  // Only preview A is changed. Preview B still names a good file, so one bad preview is enough to
  // stop the share.
  social().setPreviewPathA("/etc/hostname");
  done = false;
  social().makePreviewsLocal([&] { done = true; });
  run(1);
  EXPECT_FALSE(done);
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("076"));
  social().endShare();
}

// A design shared from its folder carries the copyright mark of the set its folder names, and
// none without one, whatever set the design being edited has.
TEST_F(ShareFlowsTest, AMypageSharePublishesWithTheMarkOfItsOwnSetOnly) {
  auto collaboration = Vesk::model().collaboration();
  bool listed = false;
  // The sets arrive through a callback, so time has to run before one can be looked up by its id.
  collaboration->loadPgGroupList([&](const auto&) { listed = true; });
  run(1);
  ASSERT_TRUE(listed);
  ASSERT_TRUE(collaboration->hasPsGroupDataById("10000001"));
  // The prints get this size in the loop below. The mark is found by comparing published pictures
  // with this one, so the size must also differ from the 800 by 334 previews.
  const runtime::bitmap::BitmapData plain(1573, 312, true, 0xFF808080);
  // Prints of the design whose pixels differ from the plain print that was saved.
  auto markedPrints = [&]() {
    runtime::sql::SqlConnection db;
    db.open(services_.storage->applicationStorage() / "order_service" / "order_service.sqlite3");
    // Each round publishes one more row, so only the newest own row is examined.
    const auto rows = db.execute("SELECT images FROM galleries WHERE own = 1 ORDER BY seq DESC LIMIT 1");
    int marked = 0;
    const auto images = nlohmann::json::parse(rows.at(0).text("images"));
    for (const auto& [key, url] : images.items()) {
      if (!url.is_string()) continue;
      // The row names its copy relative to the service's store.
      const std::string stored = url.get<std::string>();
      // "storage:a/b.png" stands for "files/a/b.png" inside the service's folder. Values without
      // the prefix are passed over.
      if (stored.rfind("storage:", 0) != 0) continue;
      auto image = runtime::bitmap::PngCodec::readFile(services_.storage->applicationStorage() / "order_service" /
                                                       "files" / stored.substr(std::string("storage:").size()));
      // Leaves out pictures that are not prints of this size, such as the previews, which would
      // differ from the plain print anyway.
      if (!image || image->width() != plain.width() || image->height() != plain.height()) continue;
      // Looks at every second pixel in both directions, which is a quarter of the work and enough
      // for a mark wider than one pixel.
      for (int y = 0; y < plain.height() && image; y += 2)
        for (int x = 0; x < plain.width(); x += 2)
          if (image->getPixel(x, y) != plain.getPixel(x, y)) {
            ++marked;
            // Setting y to the height ends the outer loop and the break ends the inner one, so a
            // print counts once however many pixels differ.
            y = plain.height();
            break;
          }
    }
    return marked;
  };
  // The two sources of the set are opposed. With true, the folder names the set and the edited
  // design has none, so one print is marked; with false it is the other way round and none is.
  // Reading the set from the wrong place would swap the results.
  for (const bool ownSet : {true, false}) {
    const auto folder = seedDesign();
    for (const char* n : {"inner_left", "inner_right", "outer_left", "outer_right"})
      runtime::bitmap::PngCodec::writeFile(plain, folder / (std::string(n) + ".png"));
    // The folder is the same in both rounds, so the file of the first one has to go before the
    // second.
    std::filesystem::remove(folder / "collaboration.json");
    if (ownSet) std::ofstream(folder / "collaboration.json") << R"({"psGroupId":"10000001"})";
    // The design being edited uses the set either way.
    collaboration->setSelectedPsGroupData(ownSet ? nullptr : collaboration->getPsGroupDataById("10000001"));
    // Repeated although seedDesign has already done it, because the prints and the set file were
    // changed since.
    models::mypage::MypageModel::fillShare(social(), folder);
    // No login takes place in this test, so the name it would have brought is set by hand.
    social().userName = "Standin User";
    social().beginShare();
    bool published = false;
    social().uploadToGalleries([&] { published = true; });
    run(1);
    ASSERT_TRUE(published) << ownSet;
    EXPECT_EQ(markedPrints(), ownSet ? 1 : 0) << ownSet;
    social().endShare();
  }
}

TEST_F(ShareFlowsTest, ShareImagesOfOneMillisecondGetTwoFiles) {
  const auto folder = seedDesign(0xFF2040C0, 334);
  std::vector<std::string> made;
  for (int i = 0; i < 4; ++i)
    net::VeskStorage::saveTempImagePathForSns((folder / "preview_01.png").string(), [&](const std::string& p) { made.push_back(p); });
  // No time has been run, so all four callbacks came within the calls themselves. Calls this close
  // together can share a millisecond, and a name made from the time alone would then repeat.
  ASSERT_EQ(made.size(), 4u);
  std::set<std::string> distinct(made.begin(), made.end());
  EXPECT_EQ(distinct.size(), 4u);
  for (const auto& p : made) {
    auto sheet = runtime::bitmap::PngCodec::readFile(p);
    ASSERT_TRUE(sheet);
    // The 334 rows of the preview are centred on the 450 of the sheet: (450 - 334) / 2 = 58. Row
    // 57 is therefore the last white one and row 58 the first of the picture.
    EXPECT_EQ(sheet->getPixel32(10, 57), 0xFFFFFFFFu);
    EXPECT_EQ(sheet->getPixel32(10, 58), 0xFF2040C0u);
  }
}

}  // namespace
}  // namespace vesk::testing

namespace vesk::testing {
namespace {

class ShareFailuresTest : public ShareFlowsTest {
 protected:
  // An ASSERT that fails in here leaves only this helper, and the calling test goes on.
  void logInToFacebook() {
    shareFrom("share/facebook");
    auto login = lastView();
    ASSERT_TRUE(login);
    const std::string dialog = login->loads().back().text;
    login->navigate(kCallback + "#access_token=standin-fb-token&state=" + dialog.substr(dialog.find("state=") + 6));
    run(1);
  }
  // Looks at the last page loaded into the newest view, so an open login page does not count as
  // the dialog, nor does a dialog already disposed.
  bool feedShown() {
    auto v = lastView();
    return v && !v->disposed() && !v->loads().empty() && v->loads().back().text.find("/dialog/feed?") != std::string::npos;
  }
};

TEST_F(ShareFailuresTest, FacebookUploadFailureAsksToResend) {
  seedDesign();
  // The fault stays set until it is cleared, so a resend before clearFault would fail again.
  service_->faults().setCode("saveDesignsForSns", 2);
  logInToFacebook();
  auto alert = display::VeskAlert::getInstance();
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("016"));
  EXPECT_EQ(alert->positiveLabelField()->text(), VeskStr::getStringById("017"));
  EXPECT_FALSE(feedShown());
  // Resent once the service takes it: the feed dialog opens.
  service_->faults().clearFault("saveDesignsForSns");
  tapOn(*alert->positiveArea());
  run(1);
  EXPECT_TRUE(feedShown());
  // One row after two upload attempts: the resend did not publish the design a second time.
  EXPECT_EQ(ownGalleries(), 1u);
  // Left while the dialog shows (the hardware back key): the dialog goes with the screen.
  auto feed = lastView();
  Vesk::model().dispatch("trigerd_back");
  run(1);
  EXPECT_TRUE(feed->disposed());

  // Given up: back to the list, nothing posted.
  service_->faults().setCode("saveDesignsForSns", 2);
  logInToFacebook();
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("016"));
  tapOn(*alert->negativeArea());
  run(1);
  EXPECT_EQ(Vesk::manager()->path(), "gallery/index");
  // Still the row of the first round, so the share that was given up added none.
  EXPECT_EQ(ownGalleries(), 1u);
}

TEST_F(ShareFailuresTest, AFeedDialogThatCannotLoadGoesWithAnAlert) {
  seedDesign();
  logInToFacebook();
  ASSERT_TRUE(feedShown());
  auto feed = lastView();
  // The failed load has to dispose of the dialog as well as raise the alert, or the dead page
  // would stay over the screen.
  feed->failLoad("HTTP 500");
  run(1);
  EXPECT_TRUE(feed->disposed());
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("059"));
  EXPECT_TRUE(logged("facebook: share stopped: feed dialog"));
  EXPECT_EQ(lines("feeds.jsonl"), 0u);
}

TEST_F(ShareFailuresTest, FailedPublicationIsReportedAndThePostGoesAhead) {
  seedDesign();
  service_->faults().setCode("saveDesignsForGalleries", 2);
  logInToFacebook();
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("076"));
  // The dialog waits until the alert is closed. The failed publication is reported, but unlike a
  // failed upload it does not hold up the post.
  EXPECT_FALSE(feedShown());
  tapOn(*display::VeskAlert::getInstance()->positiveArea());
  run(1);
  EXPECT_TRUE(feedShown());
  EXPECT_EQ(ownGalleries(), 0u);
}

TEST_F(ShareFailuresTest, TwitterWithoutKeysStopsAtItsLogin) {
  auto s = VeskSettings::current();
  s.twitterConsumerKey.clear();
  s.twitterConsumerSecret.clear();
  VeskSettings::setCurrent(s);
  seedDesign();
  // Taken before the share starts, because the fixture may already have created views.
  const auto before = services_.webViews->created().size();
  shareFrom("share/twitter");
  EXPECT_EQ(social().twitter()->state(), TwitterModel::STATE_STANDBY);
  EXPECT_EQ(services_.webViews->created().size(), before);  // no authorize page
  // The failed login's alert, and not one request went out.
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("059"));
  EXPECT_EQ(standIn->refused(), 0);
  EXPECT_EQ(standIn->seen(), std::vector<std::string>{});
  tapOn(*display::VeskAlert::getInstance()->singleArea());
  run(1);
  Vesk::model().dispatch("trigerd_back");
  run(1);
  EXPECT_EQ(Vesk::manager()->path(), "gallery/index");
}

}  // namespace
}  // namespace vesk::testing
