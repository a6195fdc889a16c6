#include <gtest/gtest.h>

#include <optional>

#include <chrono>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "runtime/core/Log.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/CurlHttpClient.h"
#include "runtime/services/RecordingWebView.h"
#include "runtime/services/ScriptedHttpClient.h"
#include "runtime/social/FacebookLogin.h"
#include "runtime/social/TwitterClient.h"
#include "support/TempDir.h"
#include "support/social/SocialStandIn.h"

namespace runtime::social {
namespace {

using vesk::testing::social::SocialStandIn;

class SocialClientsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::MainLoop::setCurrent(&loop);
    // The sink writes into this fixture, so TearDown must put the previous one back before the
    // object goes; a later log line would otherwise write to a dead string.
    previous = core::Log::setSink([this](core::Log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
    SocialStandIn::Options o;
    o.outDir = dir.path() / "posts";
    // Lets the flows run without a person pressing the approve link.
    o.autoApprove = true;
    standIn = std::make_unique<SocialStandIn>(o);
    standIn->start();
    http = std::make_shared<services::CurlHttpClient>(loop);
  }
  void TearDown() override {
    core::Log::setSink(previous);
    core::MainLoop::setCurrent(nullptr);
  }
  // Runs the loop until done holds (the server answers on its own thread).
  template <class F>
  bool waitFor(F done) {
    // Up to 1000 turns with a 5 ms pause, so a missing answer ends the wait after some five
    // seconds instead of hanging the run. The condition is tested again after the loop has run,
    // which saves the pause once the answer is in.
    for (int i = 0; i < 1000 && !done(); ++i) {
      loop.runPending();
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
  std::unique_ptr<TwitterClient> twitter(const std::string& secret = "standin-consumer-secret") {
    return std::make_unique<TwitterClient>(http, TwitterClient::Endpoints{standIn->url(), standIn->url()},
                                           "standin-consumer-key", secret, "", "", callback);
  }

  const std::string callback = "https://www.vesk.example/paint/callback.html";
  vesk::testing::TempDir dir;
  core::VirtualMainLoop loop;
  core::Log::Sink previous;
  std::string logged;
  std::unique_ptr<SocialStandIn> standIn;
  std::shared_ptr<services::CurlHttpClient> http;
};

// An API that never answers ends at the request's time-out, and one that answers past the
// body's bound ends at the bound: both as failures, never as a wait or a 20 MB string.
TEST_F(SocialClientsTest, SilenceEndsAtTheTimeOutAndAHugeBodyAtItsBound) {
  // Each fault gets a server of its own, as the fault is fixed when the server is built.
  for (auto fault : {SocialStandIn::Fault::Silence, SocialStandIn::Fault::HugeBody}) {
    SocialStandIn::Options o;
    o.outDir = dir.path() / "posts";
    o.fault = fault;
    SocialStandIn faulty(o);
    faulty.start();
    auto request = services::HttpRequest::postForm(faulty.url() + "/oauth/request_token", {});
    // Well below the five seconds of waitFor(), so it is the request that gives up and not the
    // test.
    request.timeoutMs = 400;
    // The bound is 1,048,576 bytes.
    request.maxBodyBytes = 1 << 20;
    std::optional<services::HttpResponse> answer;
    http->send(request, [&](const services::HttpResponse& r) { answer = r; });
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->succeeded());
    // Both cases fail, and this flag tells them apart: it is set for the silent server and clear
    // for the oversized body.
    EXPECT_EQ(answer->timedOut, fault == SocialStandIn::Fault::Silence);
    // What had arrived before the bound was reached is not handed on as a partial body.
    EXPECT_TRUE(answer->body.empty());
  }
}

TEST_F(SocialClientsTest, TwitterFlowTweetsWithTheImage) {
  auto client = twitter();
  // Counts the stages passed, with a negative value for a failed one. Each wait is for a change
  // from the last value, so a failure ends it at once: a refused access token turns 1 into -2, and
  // the assertion after the wait reports it.
  int step = 0;
  client->getRequestToken([&](bool ok) { step = ok ? 1 : -1; });
  ASSERT_TRUE(waitFor([&] { return step != 0; }));
  ASSERT_EQ(step, 1);
  EXPECT_EQ(client->getAuthorizeURL(), standIn->url() + "/oauth/authorize?oauth_token=standin-request-token");

  client->getAccessToken("standin-verifier", [&](bool ok) { step = ok ? 2 : -2; });
  ASSERT_TRUE(waitFor([&] { return step != 1; }));
  ASSERT_EQ(step, 2);
  EXPECT_EQ(client->accessToken(), "standin-access-token");
  EXPECT_EQ(client->tokenSecret(), "standin-token-secret");

  std::string credentials;
  client->verifyCredentials([&](bool ok, const std::string& text) {
    step = ok ? 3 : -3;
    credentials = text;
  });
  ASSERT_TRUE(waitFor([&] { return step != 2; }));
  ASSERT_EQ(step, 3);
  EXPECT_EQ(nlohmann::json::parse(credentials)["screen_name"], "standin_user");

  // The length is given because the data holds a zero byte, at which a string built from the
  // pointer alone would end. An upload that treated the image as text would lose the bytes behind
  // it.
  const std::string image("\x89PNG\r\n\x1a\n-bytes-\0-end", 19);
  client->updateStatusWithMedia("DIZEZ by @standin_user | 日本語 #veskpaint", image, [&](bool ok) { step = ok ? 4 : -4; });
  ASSERT_TRUE(waitFor([&] { return step != 3; }));
  ASSERT_EQ(step, 4);
  EXPECT_EQ(standIn->refused(), 0);
  std::ifstream in(dir.path() / "posts" / "tweets.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const auto tweet = nlohmann::json::parse(line);
  EXPECT_EQ(tweet["status"], "DIZEZ by @standin_user | 日本語 #veskpaint");
  std::ifstream png(dir.path() / "posts" / tweet["image"].get<std::string>(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(png), {}), image);

  // Nothing secret reaches the log.
  for (const char* secret : {"standin-request-token", "standin-access-token", "standin-token-secret",
                             "standin-verifier", "standin-consumer-secret", "oauth_signature", "OAuth "})
    EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
}

// No token is held yet: the request-token call carries no oauth_token, not even an empty one,
// anywhere in the request; the access-token call then carries the request token.
TEST_F(SocialClientsTest, RequestTokenCallCarriesNoOauthToken) {
  auto scripted = std::make_shared<services::ScriptedHttpClient>(loop);
  // Chooses the reply by address: the request-token call gets rt and rs, any other call gets at
  // and as.
  scripted->setResponder([](const services::HttpRequest& r) -> std::optional<services::HttpResponse> {
    if (r.url.find("request_token") != std::string::npos)
      return services::ScriptedHttpClient::okResponse("oauth_token=rt&oauth_token_secret=rs&oauth_callback_confirmed=true");
    return services::ScriptedHttpClient::okResponse("oauth_token=at&oauth_token_secret=as&user_id=1&screen_name=u");
  });
  TwitterClient client(scripted, TwitterClient::Endpoints{"http://127.0.0.1:9", "http://127.0.0.1:9"},
                       "standin-consumer-key", "standin-consumer-secret", "", "", callback);
  int step = 0;
  client.getRequestToken([&](bool ok) { step = ok ? 1 : -1; });
  ASSERT_TRUE(waitFor([&] { return step != 0; }));
  ASSERT_EQ(step, 1);
  ASSERT_EQ(scripted->sent().size(), 1u);
  // Joins address, body, headers and form fields into one text, so that a parameter is found
  // wherever the client put it.
  const auto everything = [](const services::HttpRequest& r) {
    std::string all = r.url + "\n" + r.body + "\n";
    for (const auto& [k, v] : r.headers) all += k + ": " + v + "\n";
    for (const auto& [k, v] : r.form) all += k + "=" + v + "\n";
    return all;
  };
  const std::string first = everything(scripted->sent()[0].request);
  EXPECT_EQ(first.find("oauth_token"), std::string::npos) << first;
  // Shows that the text searched does hold the OAuth parameters; without this, the search above
  // would also pass on an empty record.
  EXPECT_NE(first.find("oauth_callback"), std::string::npos) << first;
  // Uses the token rt stored from the first reply, so it has to follow getRequestToken().
  client.getAccessToken("v", [&](bool ok) { step = ok ? 2 : -2; });
  ASSERT_TRUE(waitFor([&] { return step != 1; }));
  ASSERT_EQ(scripted->sent().size(), 2u);
  EXPECT_NE(everything(scripted->sent()[1].request).find("oauth_token=\"rt\""), std::string::npos);
}

TEST_F(SocialClientsTest, TwitterFailuresCompleteOnceWithFalse) {
  // A wrong consumer secret gives a bad signature: 401, and false.
  auto wrong = twitter("not-the-secret");
  int answers = 0;
  // Starts as true, so the first false can come only from the callback.
  bool result = true;
  wrong->getRequestToken([&](bool ok) {
    ++answers;
    result = ok;
  });
  ASSERT_TRUE(waitFor([&] { return answers > 0; }));
  EXPECT_FALSE(result);
  EXPECT_EQ(standIn->refused(), 1);

  // A wrong verifier, and an access exchange without a request token.
  auto client = twitter();
  // From here the count runs on to the end of the test, one for each call. Each wait names the
  // exact total, so the result read after it belongs to the latest call.
  answers = 0;
  client->getRequestToken([&](bool) { ++answers; });
  ASSERT_TRUE(waitFor([&] { return answers == 1; }));
  client->getAccessToken("forged", [&](bool ok) {
    ++answers;
    result = ok;
  });
  ASSERT_TRUE(waitFor([&] { return answers == 2; }));
  EXPECT_FALSE(result);
  // A failed exchange leaves no access token behind.
  EXPECT_EQ(client->accessToken(), "");
  auto fresh = twitter();
  fresh->getAccessToken("standin-verifier", [&](bool ok) { result = ok, ++answers; });
  ASSERT_TRUE(waitFor([&] { return answers == 3; }));
  EXPECT_FALSE(result);

  // Credentials without an access token are refused.
  fresh->verifyCredentials([&](bool ok, const std::string&) { result = ok, ++answers; });
  ASSERT_TRUE(waitFor([&] { return answers == 4; }));
  EXPECT_FALSE(result);

  // A server that is gone: the request fails, once.
  const std::string url = standIn->url();
  standIn.reset();
  auto gone = std::make_unique<TwitterClient>(http, TwitterClient::Endpoints{url, url}, "standin-consumer-key",
                                              "standin-consumer-secret", "", "", callback);
  gone->getRequestToken([&](bool ok) { result = ok, ++answers; });
  ASSERT_TRUE(waitFor([&] { return answers == 5; }));
  EXPECT_FALSE(result);
  // Runs the loop on, so that a second callback for the same request would show in the count.
  loop.advance(100);
  EXPECT_EQ(answers, 5);
}

TEST_F(SocialClientsTest, FacebookLoginTakesOnlyItsOwnCallback) {
  FacebookLogin login(http, {standIn->url(), standIn->url()}, callback);
  auto view = std::make_shared<services::RecordingWebView>(loop);
  bool initialised = false;
  login.init("standin-app", [&] { initialised = true; });
  EXPECT_FALSE(initialised);  // answers later
  loop.runPending();
  ASSERT_TRUE(initialised);

  int answers = 0;
  FacebookLogin::Result result;
  // The dialog is loaded within the call itself, which is why the load can be checked before the
  // loop runs again.
  login.logIn({"user_about_me"}, view, [&](const FacebookLogin::Result& r) {
    ++answers;
    result = r;
  });
  ASSERT_EQ(view->loads().size(), 1u);
  const std::string dialog = view->loads()[0].text;
  // Searching backwards from position 0 tests for a prefix. The redirect address must be escaped,
  // or its own characters would mix with the dialog's parameters.
  EXPECT_EQ(dialog.rfind(standIn->url() + "/dialog/oauth?client_id=standin-app&redirect_uri=https%3A%2F%2F", 0), 0u);
  EXPECT_NE(dialog.find("&response_type=token&scope=user_about_me&state=" + login.state()), std::string::npos);
  // The state ties a callback to this login. It is read after logIn() and put into the addresses
  // below to tell the matching callback from foreign ones.
  const std::string state = login.state();
  ASSERT_EQ(state.size(), 32u);

  // Other pages go through; a callback with another state, or none, is refused and ignored.
  EXPECT_TRUE(view->navigate(standIn->url() + "/dialog/oauth/approve?x=1"));
  EXPECT_FALSE(view->navigate(callback + "#access_token=stolen&state=other"));
  EXPECT_FALSE(view->navigate(callback + "#access_token=stolen"));
  EXPECT_FALSE(view->navigate("https://elsewhere.example/callback.html#access_token=x&state=" + state) &&
               answers != 0);
  // Gives an answer that was queued by mistake the chance to run before the count is checked.
  loop.runPending();
  EXPECT_EQ(answers, 0);

  EXPECT_FALSE(view->navigate(callback + "#access_token=standin-fb-token&expires_in=3600&state=" + state));
  // The callback address carries a token but no user, so the login asks the server who owns it.
  // That request is why the answer needs a wait.
  ASSERT_TRUE(waitFor([&] { return answers > 0; }));
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.userId, "1000");
  EXPECT_EQ(result.name, "Standin User");
  // Released: later locations are nothing to it.
  EXPECT_TRUE(view->navigate(callback + "#access_token=standin-fb-token&state=" + state));
  loop.advance(50);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(logged.find("standin-fb-token"), std::string::npos);
  EXPECT_EQ(logged.find(state), std::string::npos);

  // A refusal on the callback page, and a token the Graph API does not know.
  login.logIn({"user_about_me"}, view, [&](const FacebookLogin::Result& r) { ++answers, result = r; });
  // The refusal comes in the query, after a question mark, while a token comes in the fragment,
  // after the hash. Both carry the state of the login in progress.
  EXPECT_FALSE(view->navigate(callback + "?error=access_denied&state=" + login.state()));
  ASSERT_TRUE(waitFor([&] { return answers == 2; }));
  EXPECT_FALSE(result.ok);
  login.logIn({"user_about_me"}, view, [&](const FacebookLogin::Result& r) { ++answers, result = r; });
  // The state matches here, so the callback is accepted; it is the user lookup with this token
  // that fails.
  EXPECT_FALSE(view->navigate(callback + "#access_token=expired&state=" + login.state()));
  ASSERT_TRUE(waitFor([&] { return answers == 3; }));
  EXPECT_FALSE(result.ok);
}

TEST_F(SocialClientsTest, StandInPagesAndPosts) {
  SocialStandIn::Options o;
  o.outDir = dir.path() / "manual";
  SocialStandIn manual(o);
  manual.start();
  SocialStandIn::Request r{"GET", "/dialog/feed", "app_id=1&redirect_uri=https%3A%2F%2Fa%2Fcallback.html&name=N", {}, "", ""};
  // Calls the handler directly, with no socket between. The redirect address goes in escaped and
  // must come out decoded in the page's link.
  auto page = manual.handle(r);
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("id=\"post\""), std::string::npos);
  EXPECT_NE(page.body.find("href=\"https://a/callback.html#_=_\""), std::string::npos);
  // Path aside, the request is unchanged, so the post is made from the same query as the page.
  r.path = "/dialog/feed/post";
  auto posted = manual.handle(r);
  EXPECT_EQ(posted.status, 302);
  ASSERT_EQ(posted.headers.size(), 1u);
  // The post id goes into the query, ahead of the fragment.
  EXPECT_EQ(posted.headers[0].second, "https://a/callback.html?post_id=1000_4000#_=_");
  std::ifstream in(dir.path() / "manual" / "feeds.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  // Compared as text, so the fields must also keep the order they had in the query.
  EXPECT_EQ(line, R"({"app_id":"1","redirect_uri":"https://a/callback.html","name":"N"})");
  // The authorize page needs the request token handed out first.
  EXPECT_EQ(manual.handle({"GET", "/oauth/authorize", "oauth_token=standin-request-token", {}, "", ""}).status, 403);
}

}  // namespace
}  // namespace runtime::social
