/*
 * Tests how text is turned into script source and how the recording web view stands in for a real
 * one. ScriptLiteral quotes text as a script string and builds calls from it. The recording view
 * lets a test act as the page, by navigating, sending messages and answering scripts, while the
 * app side listens through the usual handlers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/RecordingWebViewFactory.h"
#include "runtime/services/ScriptLiteral.h"

using namespace runtime;
using namespace runtime::services;

TEST(ScriptLiteral, EscapesWhatCouldEndOrBreakTheLiteral) {
  // The raw strings show the literal with its quotes. Angle brackets are escaped so that text
  // cannot close a script element, and the bytes E2 80 A8 and E2 80 A9 are the line separators
  // U+2028 and U+2029. Each byte that is not valid UTF-8 becomes one U+FFFD, so "\xFF\xC3" gives
  // two.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", R"("plain")"},
      {"a\"b'c", R"("a\"b\'c")"},
      {"back\\slash", R"("back\\slash")"},
      {"l1\nl2\r\tx", R"("l1\nl2\r\tx")"},
      {"\xE2\x80\xA8|\xE2\x80\xA9", R"("\u2028|\u2029")"},
      {"</script><!--", R"("\u003C/script\u003E\u003C!--")"},
      {std::string("nul\0x", 5), R"("nul\u0000x")"},
      {"日本語", "\"日本語\""},
      {"bad\xFF\xC3", R"("bad\uFFFD\uFFFD")"},
      {"\xED\xA0\x80", R"("\uFFFD\uFFFD\uFFFD")"},  // an encoded surrogate is not UTF-8
      {"😀", "\"😀\""},
  };
  for (const auto& c : cases) EXPECT_EQ(ScriptLiteral::quote(c.in), c.out) << c.in;
}

TEST(ScriptLiteral, CallsOnlyNamedFunctions) {
  EXPECT_EQ(ScriptLiteral::call("vesk.VeskExternalInterface.onDataFromApplication", "{\"a\":1}"),
            R"(vesk.VeskExternalInterface.onDataFromApplication("{\"a\":1}");)");
  // The name goes into the script unquoted, so only dotted identifiers are accepted. Only the
  // argument is escaped.
  for (const char* bad : {"", "a;alert(1)", "a.", ".a", "a..b", "1a", "f()"})
    EXPECT_THROW(ScriptLiteral::call(bad, "x"), std::invalid_argument) << bad;
}

TEST(RecordingWebView, PlaysNavigationsThatTheAppMayCancel) {
  core::VirtualMainLoop loop;
  RecordingWebViewFactory factory(loop);
  auto view = factory.create();
  auto rec = factory.last();
  // Both point to one object: view is used as the app would, rec plays the page and reads the
  // records.
  ASSERT_EQ(view, rec);

  std::vector<std::string> changed;
  std::string message;
  view->onLocationChanging([&](LocationChanging& c) {
    if (c.location().rfind("about:", 0) == 0) {
      message = c.location();
      c.cancel();
    }
  });
  view->onLocationChanged([&](const std::string& l) { changed.push_back(l); });

  view->loadUrl("file:///w/B-0.html?time=1");
  EXPECT_EQ(rec->loads().back().text, "file:///w/B-0.html?time=1");
  EXPECT_EQ(view->location(), "file:///w/B-0.html?time=1");

  // False means that the handler cancelled. The JSON travels percent-encoded as UTF-8: a space
  // becomes %20, a slash %2F and é the two bytes %C3%A9.
  EXPECT_FALSE(rec->sendPageMessage(R"({"data":{"type":"ready","t":"a b/é"}})"));
  EXPECT_EQ(message, "about:%7B%22data%22%3A%7B%22type%22%3A%22ready%22%2C%22t%22%3A%22a%20b%2F%C3%A9%22%7D%7D");
  EXPECT_TRUE(changed.empty()) << "a cancelled navigation never changes the location";
  EXPECT_TRUE(rec->navigate("https://shop.example/ok"));
  EXPECT_EQ(changed, std::vector<std::string>{"https://shop.example/ok"});

  std::string result;
  rec->setScriptResponder([](const std::string&) { return ScriptResult{true, "42", ""}; });
  view->callFunction("page.receive", "say \"hi\"\n", [&](const ScriptResult& r) { result = r.json; });
  ASSERT_EQ(rec->calls().size(), 1u);
  EXPECT_EQ(rec->calls()[0].argument, "say \"hi\"\n");
  EXPECT_EQ(rec->scripts().back(), R"(page.receive("say \"hi\"\n");)");
  EXPECT_EQ(result, "") << "script results come from the loop";
  loop.runPending();
  EXPECT_EQ(result, "42");

  view->attach();
  view->setViewport({0, 167, 1080, 1753});
  EXPECT_TRUE(view->attached());
  view->dispose();
  EXPECT_FALSE(view->attached());
  EXPECT_FALSE(rec->navigate("https://later"));
  EXPECT_EQ(changed.size(), 1u);
}

TEST(RecordingWebView, AHandlerThatThrowsIsContained) {
  core::VirtualMainLoop loop;
  RecordingWebView view(loop);
  view.onLocationChanging([](LocationChanging&) { throw std::runtime_error("boom"); });
  int changed = 0;
  view.onLocationChanged([&](const std::string&) { ++changed; });
  // The handler throws without cancelling, so the navigation goes ahead and is still reported as a
  // change.
  EXPECT_TRUE(view.navigate("https://x"));
  EXPECT_EQ(changed, 1);
}
