/*
 * Checks the parser that turns script text into a timeline of actions, each with a frame, a source
 * line and content that depends on its kind. Script lines are laid end to end, each starting on
 * the frame after the previous one finished, so the tests can work out frame numbers and the total
 * length by hand. Bad input must raise ScriptError with the number of the line at fault.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/host/InputScript.h"
#include "support/TempDir.h"

using runtime::host::InputScript;
using runtime::host::PickInput;
using runtime::host::PointerInput;
using runtime::host::ScriptError;

TEST(InputScript, TimelineOfTapsWaitsPinchAndText) {
  auto s = InputScript::parse(
      "# comment\n"
      "tap 10 20\n"
      "wait 5\n"
      "pinch 100 100 50 150 4\n"
      "type こんにちは world\n"
      "shot after\n");
  const auto& a = s.actions();
  ASSERT_GE(a.size(), 4u);
  EXPECT_EQ(a[0].frame, 0);
  EXPECT_EQ(a[0].pointer.phase, PointerInput::Phase::Began);
  EXPECT_EQ(a[1].frame, 1);
  EXPECT_EQ(a[1].pointer.phase, PointerInput::Phase::Ended);
  // tap takes frames 0-1, wait 5 -> pinch begins at frame 7 with two fingers.
  EXPECT_EQ(a[2].frame, 7);
  EXPECT_EQ(a[2].pointer.id, 1);
  EXPECT_EQ(a[3].pointer.id, 2);
  // The third pinch number, 50, is the gap between the two fingers at the start.
  EXPECT_DOUBLE_EQ(a[3].pointer.x - a[2].pointer.x, 50);
  // Indexed from the end because the number of moves the pinch adds in between is not fixed here.
  const auto& text = a[a.size() - 2];
  EXPECT_EQ(text.kind, InputScript::Action::Kind::Text);
  EXPECT_EQ(text.text, "こんにちは world");
  EXPECT_EQ(a.back().kind, InputScript::Action::Kind::Shot);
  // Frames count from 0, so the length is one more than the last frame used.
  EXPECT_EQ(s.length(), a.back().frame + 1);
}

TEST(InputScript, ErrorsNameTheirLine) {
  struct Case {
    const char* source;
    int line;
  } cases[] = {
      {"tap 1 2\nbogus 3\n", 2},
      {"wait x\n", 1},
      {"\n\nmove 1 5 5\n", 3},               // finger not down
      {"press 1 0 0\npress 1 2 2\n", 2},     // already down
      {"tap 1\n", 1},
      {"shot ../escape\n", 1},
      {"wait -3\n", 1},
      {"page\n", 1},
      {"page {\"data\":\n", 1},       // not JSON
      {"page [1, 2]\n", 1},           // not an object
      {"page {\"a\":1} # x\npick\n", 2},
      {"pick no-such-file.png\n", 1},
      // Numbers past their bounds, and a script that runs past its length.
      {"wait 2147483647\nwait 2147483647\n", 1},
      {"wait 3000000000\n", 1},
      {"wait 1e300\n", 1},
      {"wait 1000000\nwait 1\n", 2},
      {"wait 999990\ntap 1 1\ndrag 0 0 5 5 10\n", 3},
      {"drag 0 0 5 5 100000000\n", 1},
      {"pinch 9 9 10 20 99999999\n", 1},
      {"press 100 1 1\n", 1},
      {"press 1e10 1 1\n", 1},
      {"tap 1e300 5\n", 1},
      // Coordinates are bounded on both sides.
      {"tap 1000001 5\n", 1},
      {"tap 5 -1000001\n", 1},
      {"press 0 -1000000.5 0\n", 1},
      {"tap -1e300 5\n", 1},
      {"drag -1000001 0 5 5 3\n", 1},
      {"pinch 0 0 10 -2000001 3\n", 1},
      {"type \\# x\npress 1 1\n", 2},
  };
  for (const auto& c : cases) {
    try {
      InputScript::parse(c.source);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.source;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), c.line) << c.source;
      EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line)), std::string::npos);
    }
  }
}

TEST(InputScript, PageLinesKeepTheirJsonAndPickLinesNameFilesBesideTheScript) {
  vesk::testing::TempDir dir;
  // The file has to exist before parsing, since a pick line that names a missing file is rejected
  // by parse itself.
  std::ofstream(dir.path() / "pic.png") << "x";
  auto s = InputScript::parse(
      "page {\"data\":{\"type\":\"go\",\"tag\":\"#1\\\"#\"}}   # a comment\n"
      "pick pic.png\n"
      "pick cancel\n"
      "pick error\n",
      dir.path().string());
  const auto& a = s.actions();
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a[0].kind, InputScript::Action::Kind::Page);
  // A # inside a JSON string is kept, even after an escaped quote; the one after the closing brace
  // starts a comment, which is dropped with the spaces before it.
  EXPECT_EQ(a[0].text, R"({"data":{"type":"go","tag":"#1\"#"}})");
  EXPECT_EQ(a[0].line, 1);
  EXPECT_EQ(a[1].kind, InputScript::Action::Kind::Pick);
  EXPECT_EQ(a[1].pick.kind, PickInput::Kind::File);
  EXPECT_EQ(a[1].pick.path, (dir.path() / "pic.png").lexically_normal().string());
  // A page or pick line takes one frame, so four lines use frames 0 to 3 and the length is 4.
  EXPECT_EQ(a[1].frame, 1);
  // The words cancel and error are outcomes, not file names: neither exists in the directory, yet
  // both parse.
  EXPECT_EQ(a[2].pick.kind, PickInput::Kind::Cancel);
  EXPECT_EQ(a[3].pick.kind, PickInput::Kind::Error);
  EXPECT_EQ(a[3].line, 4);
  EXPECT_EQ(s.length(), 4);
}

TEST(InputScript, TypeEscapesHashTheMarkIsSkippedAndErrorsQuoteShortly) {
  auto s = InputScript::parse("\xEF\xBB\xBFtype a\\#b \\\\ c  # a comment\ntype \\#\ntype x\\y\n");
  const auto& a = s.actions();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].text, "a#b \\ c");
  EXPECT_EQ(a[0].line, 1);
  EXPECT_EQ(a[1].text, "#");
  EXPECT_EQ(a[2].text, "x\\y") << "a backslash before anything else is typed";

  // An overlong word must be cut to 80 characters and "..." in the message, wherever it stands: as
  // the command, a number or a file name.
  const std::string longWord(5000, 'z');
  for (const std::string& source : {longWord + "\n", "tap " + longWord + " 1\n", "pick " + longWord + "\n"}) {
    try {
      InputScript::parse(source);
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      const std::string what = e.what();
      EXPECT_LT(what.size(), 150u) << what;
      EXPECT_NE(what.find(std::string(80, 'z') + "..."), std::string::npos) << what;
    }
  }
}
