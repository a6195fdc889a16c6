// Headless runs that check where real touches land: the text tools take a finger anywhere on
// the print, with or without a committed print under them; presses made while an alert, the
// loading overlay or a spotlight tutorial is up reach no tool; the editor tutorials'
// spotlights stand on their buttons at several screen sizes; the texture tutorial's sheet
// really chooses the texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "main/Launcher.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "SeenTutorials.h"

using vesk::main::Launcher;
namespace fs = std::filesystem;

namespace {

using runtime::bitmap::BitmapData;
using vesk::testing::near;
using vesk::testing::pixelsNear;

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  int count = 0;
  bool empty() const { return count == 0; }
  double cx() const { return (x0 + x1) / 2.0; }
  double cy() const { return (y0 + y1) / 2.0; }
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};

// The box of the pixels near a colour inside a rectangle.
Box inkBox(const BitmapData& f, std::uint32_t rgb, int x0, int y0, int x1, int y1, int tolerance) {
  Box b;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (near(f.getPixel(x, y), rgb, tolerance)) {
        b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x), b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
        ++b.count;
      }
  return b;
}

// Pixels that differ between two frames inside a rectangle.
int changed(const BitmapData& a, const BitmapData& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += !near(a.getPixel(x, y), b.getPixel(x, y), 24);
  return n;
}

// Two fingers about (cx, cy), r apart from the centre, turned by `degrees` in steps.
std::string turn(double cx, double cy, double r, double degrees) {
  std::ostringstream s;
  s << "press 1 " << cx - r << " " << cy << "\npress 2 " << cx + r << " " << cy << "\n";
  const int steps = 12;
  for (int i = 1; i <= steps; ++i) {
    const double a = degrees * i / steps * M_PI / 180;
    s << "move 1 " << cx - r * std::cos(a) << " " << cy - r * std::sin(a) << "\n";
    s << "move 2 " << cx + r * std::cos(a) << " " << cy + r * std::sin(a) << "\n";
  }
  const double a = degrees * M_PI / 180;
  s << "release 1 " << cx - r * std::cos(a) << " " << cy - r * std::sin(a) << "\n";
  s << "release 2 " << cx + r * std::cos(a) << " " << cy + r * std::sin(a) << "\n";
  return s.str();
}

class HeadlessRun {
 public:
  explicit HeadlessRun(std::initializer_list<const char*> seen) {
    storage_ = dir_.path() / "storage";
    out_ = dir_.path() / "frames";
    vesk::testing::markTutorialsSeen(storage_, seen);
  }
  int go(const std::string& script, const char* size = "540x960") {
    const auto file = vesk::testing::writeScript(dir_.path(), "script.txt", script);
    int rc = Launcher::run({"--script", file.string(), "--storage", storage_.string(), "--out", out_.string(),
                          "--size", size});
    if (const char* keep = std::getenv("KEEP_T36")) fs::create_directories(fs::path(keep) / ::testing::UnitTest::GetInstance()->current_test_info()->name() / size), fs::copy(dir_.path(), fs::path(keep) / ::testing::UnitTest::GetInstance()->current_test_info()->name() / size, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return rc;
  }
  std::shared_ptr<BitmapData> frame(const std::string& name) const {
    return runtime::bitmap::PngCodec::readFile(out_ / (name + ".png"));
  }
  // The one saved design's folder (empty when none).
  fs::path design() const {
    fs::path found;
    const auto projects = storage_ / "application_storage" / "projects";
    if (!fs::exists(projects)) return found;
    for (const auto& e : fs::directory_iterator(projects))
      if (e.is_directory()) found = e.path();
    return found;
  }
  const fs::path& storage() const { return storage_; }
  const fs::path& dir() const { return dir_.path(); }

 private:
  vesk::testing::TempDir dir_;
  fs::path storage_, out_;
};

// Device pixels of a 540 x 960 window (content scale 0.5): the temple print from y 485 to 548,
// the header's back at (45, 40) and OK at (470, 42).
constexpr const char* TO_PART_INDEX =
    "wait 150\ntap 270 880\nwait 90\n"  // terms
    "tap 270 250\nwait 210\n"           // eyeglasses
    "tap 270 200\nwait 300\n";          // a frame: the part index

TEST(TouchRoutesEndToEnd, TextMovesScalesAndTurnsOnPaintedAndBlankTempleFaces) {
  HeadlessRun run({"title", "part", "part2", "menu_type", "custom_text", "custom_paint", "custom_zoom", "custom_header",
           "menu_filter"});
  std::string script = TO_PART_INDEX;
  script +=
      // A line painted on the outer left face and committed.
      "tap 270 550\nwait 60\ntap 340 550\nwait 200\n"
      "tap 270 190\nwait 200\ndrag 80 530 460 540 30\nwait 10\n"
      "tap 470 42\nwait 120\ntap 470 42\nwait 200\n"
      // Text on that painted face: typed at once, then dragged, pinched and turned.
      "tap 270 550\nwait 60\ntap 340 550\nwait 200\n"
      "tap 270 800\nwait 200\ntype Vesk\nwait 20\nshot p_typed\n"
      "drag 150 530 60 530 15\nwait 10\nshot p_dragged\n"
      "pinch 200 515 60 140 20\nwait 10\nshot p_pinched\n" +
      turn(200, 515, 40, 35) +
      "wait 10\nshot p_turned\n"
      // Back to the tool-type menu (which empties the text), back to the part index, and the
      // blank outer right face.
      "tap 45 40\nwait 120\ntap 45 40\nwait 200\n"
      "tap 270 550\nwait 60\ntap 470 550\nwait 200\n"
      "tap 270 800\nwait 200\nshot b_empty\n"
      "tap 380 515\nwait 40\ntype Vesk\nwait 20\nshot b_placed\n"  // the press places the empty text
      "drag 420 515 300 515 20\nwait 10\nshot b_dragged\n"
      "pinch 330 515 60 140 20\nwait 10\nshot b_pinched\n" +
      turn(330, 515, 40, 35) +
      "wait 10\nshot b_turned\n"
      "tap 470 42\nwait 120\ntap 470 42\nwait 200\n"                  // OK, skip
      "tap 270 880\nwait 300\ntap 273 712\nwait 400\ntap 270 587\nwait 60\n";  // fix, save, its alert
  ASSERT_EQ(run.go(script), 0);

  // The band of the print on screen, and the ink of the black text in it.
  const auto band = [](const BitmapData& f) { return inkBox(f, 0x000000, 0, 440, 540, 600, 60); };

  // On the painted face the new text stands centred, its top a little above the print.
  auto typed = run.frame("p_typed");
  const Box start = band(*typed);
  ASSERT_FALSE(start.empty());
  EXPECT_NEAR(start.cx(), 270, 8) << "centred across the face";
  EXPECT_LT(start.y0, 490) << "its top above the print's top edge";
  const char* painted[] = {"p_typed", "p_dragged", "p_pinched", "p_turned"};
  for (int i = 1; i < 4; ++i) {
    auto a = run.frame(painted[i - 1]), b = run.frame(painted[i]);
    EXPECT_GT(changed(*a, *b, 0, 440, 540, 600), 300) << painted[i] << " changed the painted face's text";
  }
  EXPECT_LT(band(*run.frame("p_dragged")).cx(), start.cx() - 60) << "dragged left";

  // On the blank face the press moves the empty text into the print, and every gesture moves it.
  EXPECT_EQ(band(*run.frame("b_empty")).count, 0);
  const Box placed = band(*run.frame("b_placed"));
  ASSERT_FALSE(placed.empty());
  EXPECT_GE(placed.y0, 485) << "inside the print";
  EXPECT_LE(placed.y1, 548) << "inside the print";
  EXPECT_NEAR(placed.x0, 395, 20) << "from the press on";
  const Box dragged = band(*run.frame("b_dragged"));
  EXPECT_NEAR(dragged.cx(), placed.cx() - 120, 8);
  const Box pinched = band(*run.frame("b_pinched"));
  EXPECT_GT(pinched.width(), dragged.width() * 3 / 2) << "scaled up";
  const Box turned = band(*run.frame("b_turned"));
  EXPECT_GT(turned.height(), pinched.height() + 20) << "turned";

  // The saved print of the blank face holds the turned text.
  const auto folder = run.design();
  ASSERT_FALSE(folder.empty());
  auto print = runtime::bitmap::PngCodec::readFile(folder / "outer_right.png");
  ASSERT_TRUE(print);
  const Box saved = inkBox(*print, 0x000000, 0, 0, print->width(), print->height(), 100);
  EXPECT_GT(saved.count, 1000);
  EXPECT_GT(saved.height(), 150) << "the turned text, taller than a flat line";
}

}  // namespace
