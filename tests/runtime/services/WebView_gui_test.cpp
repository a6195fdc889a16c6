/*
 * Runs the real WebKit view, the GTK camera roll and the window host's services on a live GTK main
 * loop. A typical test attaches a view to the fixture's overlay, sets handlers that record into
 * local variables, starts a load and then runs the loop until a handler calls done() or the time
 * is up. Pages talk to the app by navigating to addresses that the app cancels, and the app
 * answers with script calls. Small files in a temporary directory or a loopback server supply the
 * pages.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/WebViewWindowTest.h"
#include "runtime/core/GLibMainLoop.h"
#include "runtime/host/GtkHost.h"
#include "runtime/services/GtkCameraRoll.h"
#include "runtime/services/GtkWebView.h"
#include "runtime/services/GtkWebViewFactory.h"
#include "runtime/services/HostServices.h"
#include "support/TempDir.h"
// The gui program is built from the *_gui_test.cpp files alone: it takes the loopback server
// of the plain tests in as source.
#include "LoopbackServer.cpp"

using namespace runtime;
using namespace runtime::services;
using json = nlohmann::ordered_json;

namespace {

// A page that speaks the app's message protocol: it announces itself by navigating to
// "about:" + URI-encoded JSON, and echoes whatever text the app hands it the same way.
const char* kPage = R"(<!doctype html><html><head><meta charset="utf-8"><script>
var vesk = { VeskExternalInterface: { onDataFromApplication: function (text) {
  window.received = JSON.parse(text);
  location.href = "about:" + encodeURIComponent(JSON.stringify({ data: { type: "echo", text: window.received.text } }));
} } };
window.addEventListener("load", function () {
  location.href = "about:" + encodeURIComponent(JSON.stringify({ data: { type: "ready" } }));
});
</script></head><body>page</body></html>)";

// Gathers what breaks careless quoting on the way to the page and back: both quotes, a backslash,
// line breaks, a closing script tag, U+2028 and text outside ASCII.
const std::string kAnswer = "He said \"hi\" and 'bye' \\ back\nline two\r\n日本語のテキスト </script><!-- \xE2\x80\xA8 end";

// Keeps the view in the fixture and not in the test body, so that TearDown decides when it goes,
// even if an ASSERT has left the test early.
class Fixture : public vesk::testing::WebViewWindowTest {
 protected:
  void TearDown() override {
    // The view's widget may still sit in overlay_, so it is released before the base class cleans
    // up.
    view_.reset();
    WebViewWindowTest::TearDown();
  }

  std::unique_ptr<GtkWebView> view_;
};

// A loopback port on which nothing listens.
int closedPort() {
  // The address is zeroed, so bind sees port 0 and the system picks a free port, which getsockname
  // reads back. The socket never listens and is closed before returning, so a connection to that
  // port is refused.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  // sin_port is in network byte order and must be turned round before it is used as a number.
  return ntohs(a.sin_port);
}

std::string decodeMessage(const std::string& location) {
  // 6 is the length of "about:", which the caller has already checked. The result is null for a
  // bad escape, which becomes an empty string here, and otherwise has to be released with g_free.
  char* text = g_uri_unescape_string(location.substr(6).c_str(), nullptr);
  std::string out = text ? text : "";
  g_free(text);
  return out;
}

}  // namespace

TEST_F(Fixture, PageMessagesRoundTripThroughCancelledNavigationsAndScriptCalls) {
  vesk::testing::TempDir dir;
  const auto page = dir.path() / "B-0.html";
  std::ofstream(page) << kPage;

  // The last argument supplies the scale. At 1.0 the viewport maps one to one, so its top of 167
  // shows up unchanged as the widget's margin.
  view_ = std::make_unique<GtkWebView>(overlay_, 540, 960, [] { return 1.0; });
  view_->setViewport({0, 167, 540, 793});
  view_->attach();
  EXPECT_TRUE(view_->attached());
  EXPECT_EQ(gtk_widget_get_parent(view_->widget()), overlay_);
  EXPECT_EQ(gtk_widget_get_margin_top(view_->widget()), 167);

  std::vector<std::string> changing, changed, errors;
  std::string echoed, readBack;
  view_->onLocationChanging([&](LocationChanging& c) {
    changing.push_back(c.location());
    if (c.location().rfind("about:", 0) != 0) return;
    // Without the cancel the view would leave for the "about:" address and the page, with its
    // script, would be gone before the answer arrives.
    c.cancel();
    json msg = json::parse(decodeMessage(c.location()));
    const std::string type = msg["data"]["type"];
    if (type == "ready") {
      // The answer is escaped twice: dump makes JSON text of it, and callFunction then quotes that
      // text as a script string. The script engine undoes the outer layer and the page's
      // JSON.parse the inner one.
      view_->callFunction("vesk.VeskExternalInterface.onDataFromApplication", json({{"text", kAnswer}}).dump());
    } else if (type == "echo") {
      echoed = msg["data"]["text"];
      // Read the page's copy back through the script call as well.
      view_->runScript("JSON.stringify(window.received)", [&](const ScriptResult& r) {
        EXPECT_TRUE(r.ok) << r.error;
        // The script returns a string that is itself JSON, and results arrive as JSON too. This
        // parse removes the outer layer; the one in the check on readBack further down opens the
        // object.
        readBack = json::parse(r.json).get<std::string>();
        done();
      });
    }
  });
  view_->onLocationChanged([&](const std::string& l) { changed.push_back(l); });
  view_->onLoadError([&](const std::string&, const std::string& m) { errors.push_back(m); });

  view_->loadUrl(page.string());
  ASSERT_TRUE(runUntilDone(20)) << "the page never answered; changing notices seen: " << changing.size();

  EXPECT_EQ(echoed, kAnswer);
  EXPECT_EQ(json::parse(readBack)["text"], kAnswer);
  ASSERT_EQ(changing.size(), 2u) << "ready and echo; the app's own load is not announced";
  for (const auto& l : changed) EXPECT_EQ(l.rfind("about:", 0), std::string::npos) << "cancelled: " << l;
  // The page was loaded by its plain path, and the view reports it as a file address.
  EXPECT_EQ(view_->location().rfind("file://", 0), 0u);
  EXPECT_TRUE(errors.empty());
}

TEST_F(Fixture, NavigationsLetThroughMoveTheLocationAndFailuresAreReported) {
  vesk::testing::TempDir dir;
  std::ofstream(dir.path() / "second.html") << "<html><body>two</body></html>";

  view_ = std::make_unique<GtkWebView>(overlay_, 540, 960, [] { return 1.0; });
  view_->setViewport({0, 0, 540, 960});
  view_->attach();

  std::vector<std::string> changing, changed;
  std::string error;
  bool loaded = false;
  // Only records and never cancels, so the page's navigation goes through.
  view_->onLocationChanging([&](LocationChanging& c) { changing.push_back(c.location()); });
  view_->onLocationChanged([&](const std::string& l) {
    changed.push_back(l);
    if (l.find("second.html") != std::string::npos) done();
  });
  view_->onLoadComplete([&](const std::string&) {
    // second.html completes a load as well. Without the flag its completion would run the script
    // again and navigate once more.
    if (!loaded) {
      loaded = true;
      view_->runScript("location.href = 'second.html'; undefined");
    }
  });
  view_->onLoadError([&](const std::string&, const std::string& m) {
    error = m;
    done();
  });
  // first.html is never written. The text comes from memory and the path only serves as its
  // address, against which the page's relative "second.html" is resolved.
  view_->loadHtml("<html><body>one</body></html>", (dir.path() / "first.html").string());
  ASSERT_TRUE(runUntilDone(20)) << "the page's navigation never arrived";
  ASSERT_FALSE(changing.empty());
  EXPECT_NE(changing.back().find("second.html"), std::string::npos);
  EXPECT_NE(view_->location().find("second.html"), std::string::npos);

  // Nothing listens on this port: a load error, not a hang.
  view_->loadUrl("http://127.0.0.1:" + std::to_string(closedPort()) + "/");
  // The loop is run a second time here, and now the error handler is what ends the wait.
  ASSERT_TRUE(runUntilDone(20)) << "no load error reported";
  EXPECT_FALSE(error.empty());

  // Detaching only takes the widget out of the overlay. It still exists, without a parent, until
  // dispose.
  view_->detach();
  EXPECT_EQ(gtk_widget_get_parent(view_->widget()), nullptr);
  view_->dispose();
  EXPECT_TRUE(view_->disposed());
  view_->loadUrl("http://127.0.0.1:9/");  // ignored after dispose
}

TEST_F(Fixture, EverySchemeAndNewWindowLinksAreAnnouncedBeforeTheyHappen) {
  vesk::testing::TempDir dir;
  std::ofstream(dir.path() / "target.html") << "<html><body>target</body></html>";
  // Each step runs only after the one before was announced, so none replaces another.
  const char* page = R"(<html><body><a id="pop" href="target.html" target="_blank">pop</a><script>
var steps = [function () { location.href = "tuoba:" + encodeURIComponent('{"data":{"type":"x"}}'); },
             function () { location.href = "mailto:someone@example.invalid"; },
             function () { location.href = "vesk-unknown:thing"; },
             function () { document.getElementById("pop").click(); }];
function step(i) { steps[i](); }
</script></body></html>)";
  view_ = std::make_unique<GtkWebView>(overlay_, 540, 960, [] { return 1.0; });
  view_->setViewport({0, 0, 540, 960});
  view_->attach();
  std::vector<std::string> changing, errors;
  // Counts the steps already started. Load complete starts step 0 and makes it 1, and each
  // announcement starts the next one. When step 3 is announced it is 4, so the handler calls
  // done() instead.
  int next = 0;
  const auto runStep = [&] { view_->runScript("step(" + std::to_string(next++) + "); undefined"); };
  view_->onLocationChanging([&](LocationChanging& c) {
    changing.push_back(c.location());
    // Each cancel keeps the page with its steps array loaded, so the next step can still be
    // called.
    c.cancel();
    if (next < 4) {
      runStep();
    } else {
      done();
    }
  });
  view_->onLoadError([&](const std::string& l, const std::string& m) { errors.push_back(l + ": " + m); });
  bool started = false;
  view_->onLoadComplete([&](const std::string&) {
    // Only the first completed load may start the chain. A second start would shift the count.
    if (started) return;
    started = true;
    runStep();
  });
  view_->loadHtml(page, (dir.path() / "index.html").string());
  ASSERT_TRUE(runUntilDone(20)) << "announced so far: " << changing.size();
  ASSERT_EQ(changing.size(), 4u);
  EXPECT_EQ(changing[0].rfind("tuoba:", 0), 0u) << changing[0];
  EXPECT_EQ(changing[1], "mailto:someone@example.invalid");
  EXPECT_EQ(changing[2], "vesk-unknown:thing");
  // The link is relative, so it is announced as a full address and only its file name is compared.
  EXPECT_NE(changing[3].find("target.html"), std::string::npos) << changing[3];
  // Cancelled navigations are no load errors, and the page stayed where it was.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_NE(view_->location().find("index.html"), std::string::npos) << view_->location();
}

TEST_F(Fixture, TheAppsOwnLoadsAreNotAnnouncedAsChangingWhateverTheirSpelling) {
  vesk::testing::TempDir dir;
  // Spaces and characters outside ASCII are percent-encoded in a proper address. The view may
  // therefore see another spelling of its own load than the one the app passed, and must still
  // recognise it.
  const auto folder = dir.path() / "web contents 1" / "ページ";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "a.html") << "<html><body>a</body></html>";
  std::ofstream(folder / "b.html") << "<html><body>b</body></html>";
  view_ = std::make_unique<GtkWebView>(overlay_, 540, 960, [] { return 1.0; });
  view_->setViewport({0, 0, 540, 960});
  view_->attach();
  std::vector<std::string> changing, completed;
  view_->onLocationChanging([&](LocationChanging& c) { changing.push_back(c.location()); });
  // This handler ends both waits below, one for each load, which is why two completions are
  // expected.
  view_->onLoadComplete([&](const std::string& l) {
    completed.push_back(l);
    done();
  });
  // A native path, then the raw "file://" spelling with a query the way the app builds it.
  view_->loadUrl((folder / "a.html").string());
  ASSERT_TRUE(runUntilDone(20));
  // The path goes in unencoded, and the query has to survive: it must be part of the completed
  // address, not of the file name.
  view_->loadUrl("file://" + (folder / "b.html").string() + "?time=1700000000000");
  ASSERT_TRUE(runUntilDone(20));
  // The message is built only if the check fails, so front() is not called on an empty vector.
  EXPECT_TRUE(changing.empty()) << changing.front();
  ASSERT_EQ(completed.size(), 2u);
  EXPECT_NE(completed[1].find("b.html?time=1700000000000"), std::string::npos) << completed[1];
  // The page's own navigation to the same address later is announced.
  view_->runScript("location.href = location.href; undefined");
  // The script's navigation is announced only when the loop runs, so there is still time to set
  // this handler. It replaces the earlier one: if both were active, the count below would be 2 and
  // not 1.
  view_->onLocationChanging([&](LocationChanging& c) {
    changing.push_back(c.location());
    done();
  });
  ASSERT_TRUE(runUntilDone(20));
  ASSERT_EQ(changing.size(), 1u);
  EXPECT_NE(changing[0].find("b.html"), std::string::npos);
}

TEST_F(Fixture, ServerRedirectsAreAnnouncedAndACancelledOneIsNoChange) {
  // The handler captures nothing and builds each answer from the request alone, so it shares no
  // state with the test.
  LoopbackServer server([](const std::string& request) -> std::string {
    const auto html = [](const std::string& body) {
      return LoopbackServer::response(200, "<html><body>" + body + "</body></html>", "Content-Type: text/html\r\n");
    };
    // The app's own load of /start is not announced, so the page moves on to /redirect by script.
    // The server answers that with a 302 to /callback, which gives one navigation by the page and
    // one by the server.
    if (request.rfind("GET /start", 0) == 0) return html("<script>location.href = '/redirect';</script>");
    if (request.rfind("GET /redirect", 0) == 0) {
      return "HTTP/1.1 302 Found\r\nLocation: /callback?post_id=7\r\nContent-Length: 0\r\n\r\n";
    }
    return html("callback");
  });
  view_ = std::make_unique<GtkWebView>(overlay_, 540, 960, [] { return 1.0; });
  view_->setViewport({0, 0, 540, 960});
  view_->attach();
  std::vector<std::string> changing, changed;
  view_->onLocationChanging([&](LocationChanging& c) {
    changing.push_back(c.location());
    // Lets /redirect through and stops only the address the server sends the view to.
    if (c.location().find("/callback") != std::string::npos) c.cancel();
  });
  view_->onLocationChanged([&](const std::string& l) { changed.push_back(l); });
  view_->loadUrl(server.url("/start"));
  // Long enough for the redirect to be cancelled and the engine to settle again.
  runUntilDone(2);
  // The two are the page's move to /redirect and the redirect's target. /start is missing because
  // the app loaded it.
  ASSERT_EQ(changing.size(), 2u);
  EXPECT_EQ(changing[0], server.url("/redirect"));
  EXPECT_EQ(changing[1], server.url("/callback?post_id=7"));
  // Shows that the announcement came before the request and not after it: the server never saw
  // /callback.
  for (const auto& r : server.requests()) EXPECT_EQ(r.find("GET /callback"), std::string::npos) << "cancelled, never asked for";
  for (const auto& l : changed) EXPECT_EQ(l.find("/callback"), std::string::npos) << "no change reported for " << l;
  // The page that was showing remains the current one, so its address is reported again, not that
  // of the redirect.
  EXPECT_EQ(view_->location(), server.url("/start"));

  // Let through, the redirect's target is where the view goes; an in-page move is a change too.
  view_->onLocationChanging([&](LocationChanging& c) { changing.push_back(c.location()); });
  view_->onLocationChanged([&](const std::string& l) {
    changed.push_back(l);
    if (l.find("#top") != std::string::npos) done();
  });
  view_->onLoadComplete([&](const std::string& l) {
    // Changing the hash loads nothing, so this move can be seen only as a location change. Waiting
    // for /callback to complete makes sure that the redirect has arrived first.
    if (l.find("/callback") != std::string::npos) view_->runScript("location.hash = 'top'; undefined");
  });
  // Drops what the first half recorded, so the checks below speak only of the second load.
  changed.clear();
  view_->loadUrl(server.url("/start"));
  ASSERT_TRUE(runUntilDone(20)) << "changes seen: " << changed.size();
  // The target must have been reported on its own before the hash was added. The last entry is
  // then the same address with "#top".
  EXPECT_NE(std::find(changed.begin(), changed.end(), server.url("/callback?post_id=7")), changed.end());
  EXPECT_EQ(changed.back(), server.url("/callback?post_id=7#top"));
}

TEST_F(Fixture, CameraRollReportsAPickedImageOrACancel) {
  vesk::testing::TempDir dir;
  // The bytes written to it contain NULs, so their length is given: 8 of signature, 4 of chunk
  // length and 4 of chunk type make 16.
  const auto photo = dir.path() / "photo.png";
  // The smallest PNG signature and header are enough for the content type.
  std::ofstream(photo, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

  // This opens a real file chooser. The test plays the user by emitting the chooser's "response"
  // signal itself.
  GtkCameraRoll roll(overlay_);
  std::string got;
  CameraRoll::Callbacks cb{[&](const MediaPick& p) {
                             got = "select " + p.mediaType + " " + p.contentType + " " + p.path;
                             done();
                           },
                           [&] {
                             got = "cancel";
                             done();
                           },
                           [&](const std::string& m) {
                             got = "error " + m;
                             done();
                           }};
  ASSERT_TRUE(roll.browseForImage(cb));
  EXPECT_FALSE(roll.browseForImage(cb));
  g_signal_emit_by_name(roll.chooser(), "response", GTK_RESPONSE_CANCEL);
  // The signal handler has already run at this point, since emitting is synchronous, but the
  // callback is put off to the loop.
  EXPECT_EQ(got, "") << "answers come from the loop";
  ASSERT_TRUE(runUntilDone(10));
  EXPECT_EQ(got, "cancel");
  // The pick is over once its answer has been delivered, so the next browse is accepted.
  EXPECT_FALSE(roll.browsing());

  // Accepting with nothing chosen is an error, not a pick.
  ASSERT_TRUE(roll.browseForImage(cb));
  g_signal_emit_by_name(roll.chooser(), "response", GTK_RESPONSE_ACCEPT);
  ASSERT_TRUE(runUntilDone(10));
  EXPECT_EQ(got.rfind("error ", 0), 0u) << got;

  // describe is static and needs no dialog, so the details of a pick are checked on files
  // directly.
  MediaPick pick;
  std::string error;
  GFile* file = g_file_new_for_path(photo.c_str());
  ASSERT_TRUE(GtkCameraRoll::describe(file, pick, error)) << error;
  // g_file_new_for_path returns a reference that the caller owns, so each file is released after
  // its use.
  g_object_unref(file);
  EXPECT_EQ(pick.path, photo.string());
  EXPECT_EQ(pick.mediaType, "image");
  EXPECT_EQ(pick.contentType, "image/png");

  const auto text = dir.path() / "notes.txt";
  std::ofstream(text) << "plain words";
  file = g_file_new_for_path(text.c_str());
  ASSERT_TRUE(GtkCameraRoll::describe(file, pick, error));
  g_object_unref(file);
  // A file that is no image is still described successfully. It is the media type that tells them
  // apart, not the return value.
  EXPECT_NE(pick.mediaType, "image");

  // Creating a GFile does not touch the disk, so the missing file is noticed only by describe.
  file = g_file_new_for_path((dir.path() / "gone.png").c_str());
  EXPECT_FALSE(GtkCameraRoll::describe(file, pick, error));
  g_object_unref(file);
}

namespace {
// Builds the window services inside a real GtkHost and opens a web view over its frame.
class ServicesApp : public host::Application {
 public:
  // The services need a running host, so they are built here and not in a constructor. The host
  // pointer is borrowed and is used only by tick, while the host runs.
  void start(host::HostContext& h) override {
    host = &h;
    services = HostServices::forHost(h);
    view = services.webViews->create();
    view->setViewport({0, 100, 270, 380});
    view->attach();
    frame_ = std::make_unique<bitmap::BitmapData>(h.width(), h.height(), false, 0xFFFFFFFF);
  }
  void tick() override {
    // Measures on the third tick, which gives the window two ticks to settle its layout. The
    // results are copied into fields because the view is disposed of before run returns.
    if (++ticks == 3) {
      auto* gtk = dynamic_cast<GtkWebView*>(view.get());
      parentIsOverlay = gtk && gtk_widget_get_parent(gtk->widget()) == host->overlay();
      scale = host->displayScale();
      marginTop = gtk ? gtk_widget_get_margin_top(gtk->widget()) : -1;
      // The view goes before quit, while the window and its overlay are still there.
      view->dispose();
      host->quit();
    }
  }
  const bitmap::BitmapData* frame() const override { return frame_.get(); }
  void pointer(const host::PointerInput&) override {}
  void key(const host::KeyInput&) override {}
  void text(const std::string&) override {}

  host::HostContext* host = nullptr;
  HostServices services;
  // Declared after services, so it is released before them.
  std::shared_ptr<WebView> view;
  int ticks = 0;
  bool parentIsOverlay = false;
  double scale = 0;
  // Stays -1 if the view is not a GTK one, a value that the check on the margin cannot mistake for
  // a real position.
  int marginTop = -1;

 private:
  std::unique_ptr<bitmap::BitmapData> frame_;
};
}  // namespace

TEST_F(Fixture, WindowHostsGetWebKitViewsOverTheirFrame) {
  host::LaunchOptions o;
  o.width = 270;
  o.height = 480;
  host::GtkHost h(o);
  ServicesApp app;
  // run returns only after tick has called quit, so the fields of app are filled in by the time
  // they are checked.
  ASSERT_EQ(h.run(app), 0);
  EXPECT_TRUE(app.parentIsOverlay);
  EXPECT_NE(dynamic_cast<GtkWebViewFactory*>(app.services.webViews.get()), nullptr);
  // The frame is centred in the window: the view's top follows the frame's scale and offset.
  const double oy = (gtk_widget_get_height(h.overlay()) - 480 * app.scale) / 2;
  EXPECT_NEAR(app.marginTop, oy + 100 * app.scale, 1.0);
}
