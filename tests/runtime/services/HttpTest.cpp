/*
 * Exercises the curl client against a server in the same process, and the scripted client with
 * canned answers. Transfers go on apart from the test thread, but their callbacks are queued on a
 * main loop and run when the test pumps it, which await does for the virtual loop. Callbacks write
 * to locals of the test, so each test pumps the loop before it reads them. The loop is declared
 * before the client so that it is destroyed after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include <glib.h>

#include "LoopbackServer.h"
#include "runtime/core/GLibMainLoop.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/CurlHttpClient.h"
#include "runtime/services/ScriptedHttpClient.h"

using namespace runtime;
using namespace runtime::services;

namespace {
// Runs the virtual loop (in real time) until the response arrives, or gives up after 5 s.
std::optional<HttpResponse> await(core::VirtualMainLoop& loop, std::optional<HttpResponse>& slot) {
  // Up to 500 rounds of 10 ms. The slot is filled by a callback inside runPending, on this same
  // thread, so it needs no lock; the second check avoids a sleep once the answer is in.
  for (int i = 0; i < 500 && !slot; ++i) {
    loop.runPending();
    if (!slot) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Still empty after the time limit, so the caller's ASSERT_TRUE fails instead of the test
  // hanging.
  return slot;
}
}  // namespace

TEST(CurlHttpClient, GetReturnsBodyStatusAndHeadersOnTheLoop) {
  LoopbackServer server([](const std::string& req) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (req.rfind("GET /missing", 0) == 0) return LoopbackServer::response(404, "no");
    return LoopbackServer::response(200, "hello 日本", "X-Thing: 42\r\n");
  });
  core::VirtualMainLoop loop;
  CurlHttpClient http(loop);

  std::optional<HttpResponse> got;
  HttpRequest req = HttpRequest::get(server.url("/image.png?a=1"));
  req.headers = {{"X-Api-Key", "k"}};
  http.send(req, [&](const HttpResponse& r) { got = r; });
  // Gives the transfer time to finish without pumping the loop; a filled slot here would mean the
  // callback ran outside the loop.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(got) << "completion only arrives through the loop";
  ASSERT_TRUE(await(loop, got));
  EXPECT_TRUE(got->succeeded()) << got->error;
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, "hello 日本");
  // The server sent X-Thing, so header lookup has to ignore case.
  EXPECT_EQ(got->header("x-thing"), "42");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].rfind("GET /image.png?a=1 HTTP/1.1", 0), 0u);
  EXPECT_NE(server.requests()[0].find("X-Api-Key: k\r\n"), std::string::npos);

  std::optional<HttpResponse> missing;
  http.get(server.url("/missing"), [&](const HttpResponse& r) { missing = r; });
  ASSERT_TRUE(await(loop, missing));
  // A 404 is still a complete answer: ok says that a response arrived, while succeeded also takes
  // the status into account.
  EXPECT_TRUE(missing->ok);
  EXPECT_FALSE(missing->succeeded());
  EXPECT_EQ(missing->status, 404);
}

TEST(CurlHttpClient, PostsFormAndMultipartBodies) {
  LoopbackServer server([](const std::string&) { return LoopbackServer::response(201, "{}"); });
  core::VirtualMainLoop loop;
  CurlHttpClient http(loop);

  std::optional<HttpResponse> form;
  http.send(HttpRequest::postForm(server.url("/api"), {{"name", "a b&c"}, {"jp", "日"}}),
            [&](const HttpResponse& r) { form = r; });
  ASSERT_TRUE(await(loop, form));
  EXPECT_EQ(form->status, 201);

  std::optional<HttpResponse> multi;
  HttpRequest m;
  m.method = HttpRequest::Method::Post;
  m.url = server.url("/upload");
  // The explicit length of 5 keeps the trailing zero byte, which a plain literal would lose; the
  // body must carry binary data unchanged.
  m.multipart = {{"status", "text", "", ""}, {"media", std::string("\x89PNG\0", 5), "a.png", "image/png"}};
  http.send(m, [&](const HttpResponse& r) { multi = r; });
  ASSERT_TRUE(await(loop, multi));
  EXPECT_EQ(multi->status, 201);

  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(reqs[0].rfind("POST /api ", 0), 0u);
  EXPECT_NE(reqs[0].find("application/x-www-form-urlencoded"), std::string::npos);
  // The blank line ties the match to the start of the body. A space becomes %20 rather than +, &
  // becomes %26 so that it does not split the field, and 日 becomes its three UTF-8 bytes.
  EXPECT_NE(reqs[0].find("\r\n\r\nname=a%20b%26c&jp=%E6%97%A5"), std::string::npos);
  EXPECT_NE(reqs[1].find("multipart/form-data; boundary="), std::string::npos);
  EXPECT_NE(reqs[1].find("name=\"media\"; filename=\"a.png\""), std::string::npos);
  EXPECT_NE(reqs[1].find(std::string("\x89PNG\0", 5)), std::string::npos);
}

TEST(CurlHttpClient, ReportsRefusedConnectionsTimeOutsAndOtherSchemes) {
  core::VirtualMainLoop loop;
  CurlHttpClient http(loop);

  std::optional<HttpResponse> refused;
  // Nothing listens on this port, so the connection fails at once; that must be told apart from a
  // timeout.
  http.get("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/",
           [&](const HttpResponse& r) { refused = r; });
  ASSERT_TRUE(await(loop, refused));
  EXPECT_FALSE(refused->ok);
  EXPECT_FALSE(refused->timedOut);
  EXPECT_FALSE(refused->error.empty());

  // An empty answer makes the server keep the connection open in silence, so only the client's own
  // 200 ms limit can end the request.
  LoopbackServer silent([](const std::string&) { return std::string(); });
  std::optional<HttpResponse> late;
  HttpRequest slow = HttpRequest::get(silent.url("/"));
  slow.timeoutMs = 200;
  http.send(slow, [&](const HttpResponse& r) { late = r; });
  ASSERT_TRUE(await(loop, late));
  EXPECT_FALSE(late->ok);
  EXPECT_TRUE(late->timedOut);

  std::optional<HttpResponse> file;
  // curl itself can read file addresses, so the client has to refuse them; the refusal still
  // arrives through the callback, with an empty body.
  http.get("file:///etc/passwd", [&](const HttpResponse& r) { file = r; });
  ASSERT_TRUE(await(loop, file));
  EXPECT_FALSE(file->ok);
  EXPECT_TRUE(file->body.empty());
}

TEST(CurlHttpClient, CancelledRequestsNeverCallBack) {
  LoopbackServer server([](const std::string&) { return LoopbackServer::response(200, "x"); });
  core::VirtualMainLoop loop;
  CurlHttpClient http(loop);
  bool called = false;
  auto id = http.get(server.url("/"), [&](const HttpResponse&) { called = true; });
  std::optional<HttpResponse> other;
  // Serves as a marker: when this later request has completed, the loop has been pumped with the
  // cancelled one out of the way. The extra 50 ms and last runPending would catch a late callback.
  http.get(server.url("/2"), [&](const HttpResponse& r) { other = r; });
  // Cancelled before the loop has run, so its callback cannot have been delivered yet.
  http.cancel(id);
  ASSERT_TRUE(await(loop, other));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  loop.runPending();
  EXPECT_FALSE(called);
}

TEST(ScriptedHttpClient, RecordsAndAnswersFromTheLoop) {
  core::VirtualMainLoop loop;
  ScriptedHttpClient http(loop);
  std::vector<std::string> got;
  auto a = http.get("https://x/a", [&](const HttpResponse& r) { got.push_back(r.body); });
  auto b = http.get("https://x/b", [&](const HttpResponse& r) { got.push_back(r.body); });
  // Waiting requests are listed in the order they were sent.
  EXPECT_EQ(http.pending(), (std::vector<HttpClient::RequestId>{a, b}));
  // Only queues the answer; the callback waits for runPending, as with the real client.
  http.respond(b, ScriptedHttpClient::okResponse("B"));
  http.cancel(a);
  EXPECT_TRUE(got.empty());
  loop.runPending();
  EXPECT_EQ(got, std::vector<std::string>{"B"});
  // An id can be answered once; b has had its response, so a second one is a logic error.
  EXPECT_THROW(http.respond(b, {}), std::logic_error);

  // With a responder set, new requests get their answer without a call to respond, but still
  // through the loop.
  http.setResponder([](const HttpRequest& r) -> std::optional<HttpResponse> {
    return ScriptedHttpClient::okResponse("echo " + r.url);
  });
  http.get("https://x/c", [&](const HttpResponse& r) { got.push_back(r.body); });
  loop.runPending();
  EXPECT_EQ(got.back(), "echo https://x/c");
}

TEST(CurlHttpClient, OnGLibCompletionsRunOnTheLoopThreadOnlyWhenTheLoopRuns) {
  core::GLibMainLoop loop;
  CurlHttpClient http(loop);
  std::optional<HttpResponse> got;
  std::thread::id ranOn;
  http.get("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/", [&](const HttpResponse& r) {
    got = r;
    ranOn = std::this_thread::get_id();
  });
  // The refusal is known at once on the worker, but nobody runs the loop yet.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(got);
  for (int i = 0; i < 500 && !got; ++i) {
    // A null context is GLib's default one, and FALSE makes the call return at once when nothing
    // is ready, so the 500 rounds keep their limit of about 5 s.
    if (!g_main_context_iteration(nullptr, FALSE)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->ok);
  // The callback must run on the thread that pumps the context, not on the one that made the
  // transfer.
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}
