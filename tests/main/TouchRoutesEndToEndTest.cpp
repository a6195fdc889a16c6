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

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/core/display/tutorial/AbstractTutorial.h"
#include "app/display/custom/CustomPreviewButton.h"
#include "app/display/custom/CustomZoomButton.h"
#include "app/display/custom/normal/paint/PaintTool.h"
#include "app/display/custom/normal/pattern/PatternTool.h"
#include "app/display/custom/normal/text/TextTool.h"
#include "main/Launcher.h"
#include "main/VeskHostApp.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/host/InputScript.h"
#include "runtime/text/TextField.h"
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
    return Launcher::run({"--script", file.string(), "--storage", storage_.string(), "--out", out_.string(),
                          "--size", size});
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

// Device pixels of a 540 x 960 window: the lens print from (27, 429), 486 x 157; the lens
// menu's pen at (105, 922), text at (325, 922), photo at (435, 922); the tools' close at (435, 922).
constexpr const char* TO_LENS_MENU =
    "wait 150\ntap 270 880\nwait 90\n"  // terms
    "tap 270 700\nwait 170\n"           // sunglasses
    "tap 270 200\nwait 400\n";          // a frame: the lens menu

TEST(TouchRoutesEndToEnd, LensTextMovesScalesAndTurnsOnBlankAndPaintedLenses) {
  HeadlessRun run({"title", "part", "part2", "custom_text", "custom_paint", "custom_zoom"});
  std::string script = TO_LENS_MENU;
  script +=
      // Text on the blank lens print.
      "tap 325 922\nwait 200\ntype VESK\nwait 10\nshot b_typed\n"
      "drag 120 500 200 520 15\nwait 10\nshot b_dragged\n"
      "pinch 205 515 60 100 20\nwait 10\nshot b_pinched\n" +
      turn(205, 515, 40, 20) +
      "wait 10\nshot b_turned\n"
      "tap 435 922\nwait 100\n"  // close: into the lens print
      // A pen line across the left lens, closed into the print.
      "tap 105 922\nwait 200\ndrag 60 575 220 575 20\nwait 10\nshot pen\ntap 435 922\nwait 100\n"
      // Text again on the painted print, moved by fingers anywhere on it.
      "tap 325 922\nwait 200\ntype VESK\nwait 10\nshot p_typed\n"
      "drag 330 530 280 520 15\nwait 10\nshot p_dragged\n"
      "pinch 230 515 80 60 20\nwait 10\nshot p_pinched\n" +
      turn(230, 515, 40, -20) +
      "wait 10\nshot p_turned\n"
      "tap 435 922\nwait 100\n"
      "tap 462 42\nwait 240\ntap 270 880\nwait 240\ntap 270 880\nwait 400\n";  // finish, fix, cart
  ASSERT_EQ(run.go(script), 0);

  const auto print = [](const BitmapData& f) { return inkBox(f, 0x000000, 27, 429, 513, 586, 60); };
  const Box typed = print(*run.frame("b_typed"));
  ASSERT_FALSE(typed.empty());
  EXPECT_LT(typed.x0, 100) << "the text starts at the left of the print";
  EXPECT_GE(typed.y0, 429) << "inside the print";
  for (const char* phase : {"b_", "p_"}) {
    const std::string names[] = {"typed", "dragged", "pinched", "turned"};
    for (int i = 1; i < 4; ++i) {
      auto a = run.frame(phase + names[i - 1]), b = run.frame(phase + names[i]);
      EXPECT_GT(changed(*a, *b, 0, 400, 540, 640), 300) << phase << names[i] << " changed the text on the lenses";
    }
  }
  EXPECT_GT(print(*run.frame("b_dragged")).x0, typed.x0 + 60) << "dragged right";

  fs::path lens;
  for (auto& e : fs::recursive_directory_iterator(run.storage() / "application_storage" / "projects"))
    if (e.path().filename() == "sunglass_lens.png") lens = e.path();
  ASSERT_FALSE(lens.empty()) << "the design was saved";
  auto saved = runtime::bitmap::PngCodec::readFile(lens);
  ASSERT_TRUE(saved);
  // The pen line at device row 575 is print row 468; the two texts lie above it.
  int line = 0;
  for (int x = 150; x < 450; ++x) line += saved->getPixel32(x, 468) == 0xFF000000u;
  EXPECT_GT(line, 250) << "the pen line";
  const Box texts = inkBox(*saved, 0x000000, 0, 0, saved->width(), 400, 60);
  EXPECT_GT(texts.count, 2000) << "both texts in the print";
}

// Each tool is shown a press, a drag and a release while an overlay is up; the frame after the
// overlay has gone must show the tool's canvas as it was before, and the saved print holds none of it.
struct OverlayCase {
  const char* tool;
  std::string road;     // from the screen before into the tool
  std::string touches;  // the overlay shown, and touches on the canvas under it
  std::string close;    // what takes the overlay away
  // A tutorial shown as the tool opens leaves no frame of the canvas before it: then the frame
  // after it must hold no paint of the brush's colour.
  bool underTutorial = false;
};

std::string overlayScript(const std::vector<OverlayCase>& cases) {
  std::string s;
  for (const auto& c : cases)
    s += c.road + "shot " + c.tool + "_before\n" + c.touches + c.close + "shot " + c.tool + "_after\n";
  return s;
}

TEST(TouchRoutesEndToEnd, TouchesMadeUnderAnAlertOrATutorialReachNoTool) {
  // Lens tools: the back button's yes/no question, answered いいえ at (383, 570), which lies on
  // the right lens; the touches land on the question's text, over the lenses.
  const std::vector<OverlayCase> lens = {
      {"pen", "tap 105 922\nwait 200\n", "tap 45 40\nwait 60\ndrag 100 470 440 500 20\n", "tap 383 570\nwait 60\n"},
      {"lens_photo", "tap 435 922\nwait 100\ntap 435 922\nwait 200\ntap 105 922\nwait 5\npick two.png\nwait 30\n",
       "tap 45 40\nwait 60\ndrag 440 470 100 500 20\npinch 270 450 60 140 10\n", "tap 383 570\nwait 60\n"},
      {"lens_text", "tap 435 922\nwait 100\ntap 325 922\nwait 200\ntype VESK\nwait 10\n",
       "tap 45 40\nwait 60\ndrag 100 500 400 470 20\npinch 270 450 60 140 10\n", "tap 383 570\nwait 60\n"},
  };
  // Eyeglass tools: the paint tutorial shown on the first visit of the paint tool, and the photo
  // tool's alert for a photo that cannot be read, answered at (270, 553); the touches land on
  // its title, over the print.
  const std::vector<OverlayCase> temple = {
      {"paint", "tap 270 550\nwait 60\ntap 340 550\nwait 200\ntap 270 190\nwait 90\n",
       "drag 80 515 460 530 20\nwait 5\n", "wait 600\n", true},
      {"photo",
       "tap 470 42\nwait 120\ntap 470 42\nwait 200\ntap 270 550\nwait 60\ntap 470 550\nwait 200\n"
       "tap 270 610\nwait 200\ntap 270 890\nwait 5\npick photo.png\nwait 30\ntap 270 890\nwait 30\n",
       "tap 270 890\nwait 5\npick error\nwait 30\ndrag 100 495 440 500 20\npinch 270 495 60 140 10\n",
       "tap 270 553\nwait 60\n"},
  };

  HeadlessRun lensRun({"title", "part", "part2", "custom_text", "custom_photo", "custom_paint", "custom_zoom"});
  {
    runtime::bitmap::BitmapData photo(300, 200, true, 0);
    photo.fillRect({0, 0, 150, 200}, 0xFFF0E0D0);
    photo.fillRect({150, 0, 150, 200}, 0xFF102030);
    runtime::bitmap::PngCodec::writeFile(photo, lensRun.dir() / "two.png");
  }
  ASSERT_EQ(lensRun.go(std::string(TO_LENS_MENU) + overlayScript(lens) +
                       "tap 435 922\nwait 100\n"                                              // close the text
                       "tap 462 42\nwait 240\ntap 270 880\nwait 240\ntap 270 880\nwait 400\n"),  // save
            0);
  HeadlessRun templeRun({"title", "part", "part2", "menu_type", "custom_photo", "custom_zoom", "custom_header",
                         "menu_filter"});
  {
    runtime::bitmap::BitmapData photo(400, 300, false, 0xFF0000FF);
    photo.fillRect({0, 0, 200, 300}, 0xFFFF0000);
    runtime::bitmap::PngCodec::writeFile(photo, templeRun.dir() / "photo.png");
  }
  ASSERT_EQ(templeRun.go(std::string(TO_PART_INDEX) + overlayScript(temple) +
                         "tap 470 42\nwait 120\ntap 470 42\nwait 200\n"  // OK, skip
                         "tap 270 880\nwait 300\ntap 273 712\nwait 400\ntap 270 587\nwait 60\n"),
            0);

  const struct {
    const HeadlessRun* run;
    const std::vector<OverlayCase>* cases;
    int y0, y1;
  } runs[] = {{&lensRun, &lens, 400, 640}, {&templeRun, &temple, 440, 600}};
  for (const auto& r : runs)
    for (const auto& c : *r.cases) {
      auto before = r.run->frame(std::string(c.tool) + "_before"), after = r.run->frame(std::string(c.tool) + "_after");
      ASSERT_TRUE(before && after) << c.tool;
      if (c.underTutorial)
        EXPECT_EQ(pixelsNear(*after, 0x6BBDB8, 0, r.y0, 540, r.y1, 30), 0) << c.tool << ": painted under the tutorial";
      else
        EXPECT_EQ(changed(*before, *after, 0, r.y0, 540, r.y1), 0) << c.tool << ": the canvas changed under the overlay";
    }

  // Nothing of those touches in the saved prints: no pen line or dot on the lenses' white
  // (the photo's light half, left), and nothing painted on the eyeglass face.
  fs::path lensPrint;
  for (auto& e : fs::recursive_directory_iterator(lensRun.storage() / "application_storage" / "projects"))
    if (e.path().filename() == "sunglass_lens.png") lensPrint = e.path();
  ASSERT_FALSE(lensPrint.empty()) << "the lens design was saved";
  auto print = runtime::bitmap::PngCodec::readFile(lensPrint);
  // The pen's drag crossed print rows 160 to 180 (device 480 to 485) here, on the light half of
  // the photo, right of the text.
  int pen = 0;
  for (int y = 140; y < 200; ++y)
    for (int x = 560; x < 760; ++x) pen += !near(print->getPixel(x, y), 0xFFFFFF, 30);
  EXPECT_EQ(pen, 0) << "no pen line along the drag";
  EXPECT_TRUE(near(print->getPixel(330, 300), 0xFFFFFF)) << "the photo where it was placed";
  EXPECT_TRUE(near(print->getPixel(1200, 300), 0x000000));
  EXPECT_GT(pixelsNear(*print, 0x000000, 80, 165, 500, 235, 60), 500) << "the text where it was placed";
  const auto folder = templeRun.design();
  ASSERT_FALSE(folder.empty()) << "the eyeglass design was saved";
  if (auto face = runtime::bitmap::PngCodec::readFile(folder / "outer_left.png")) {
    int paint = 0;
    for (int y = 0; y < face->height(); ++y)
      for (int x = 0; x < face->width(); ++x)
        paint += (face->getPixel32(x, y) >> 24) > 0x20 && !near(face->getPixel(x, y), 0xFFFFFF, 30);
    EXPECT_EQ(paint, 0) << "nothing painted on the face";
  }
  auto photoFace = runtime::bitmap::PngCodec::readFile(folder / "outer_right.png");
  ASSERT_TRUE(photoFace) << "the photo's face";
  EXPECT_TRUE(near(photoFace->getPixel(200, 156), 0xFF0000)) << "the photo where it was placed";
  EXPECT_TRUE(near(photoFace->getPixel(1373, 156), 0x0000FF));
}

// The app run in this process by the headless host on a script, with a look at the display
// list after every frame.
class WatchedApp : public runtime::host::Application {
 public:
  std::function<void(const BitmapData&)> afterTick;

  void start(runtime::host::HostContext& host) override { app_.start(host); }
  void tick() override {
    app_.tick();
    if (afterTick && app_.frame()) afterTick(*app_.frame());
  }
  const BitmapData* frame() const override { return app_.frame(); }
  bool frameChanged() const override { return app_.frameChanged(); }
  void pointer(const runtime::host::PointerInput& input) override { app_.pointer(input); }
  void key(const runtime::host::KeyInput& input) override { app_.key(input); }
  void text(const std::string& utf8) override { app_.text(utf8); }
  void stop() override { app_.stop(); }
  bool pageMessage(const std::string& json) override { return app_.pageMessage(json); }
  bool pick(const runtime::host::PickInput& pick) override { return app_.pick(pick); }
  int picksWaiting() const override { return app_.picksWaiting(); }

 private:
  vesk::main::VeskHostApp app_;
};

template <typename T>
T* findShown(runtime::display::DisplayObject& root) {
  if (auto* t = dynamic_cast<T*>(&root)) return t;
  if (auto* c = dynamic_cast<runtime::display::DisplayObjectContainer*>(&root))
    for (const auto& child : c->children())
      if (child->visible())
        if (auto* t = findShown<T>(*child)) return t;
  return nullptr;
}

// Where an object's shown parts draw on the stage, within their clip rectangles.
runtime::geom::Rectangle drawnBounds(const runtime::display::DisplayObject& o, const runtime::geom::Matrix& m) {
  runtime::geom::Rectangle r;
  if (!o.localBoundsSelf().isEmpty()) r = m.transformRect(o.localBoundsSelf());
  if (auto* c = dynamic_cast<const runtime::display::DisplayObjectContainer*>(&o))
    for (const auto& child : c->children())
      if (child->visible() && !child->isMask()) {
        auto cm = child->transformationMatrix();
        cm.concat(m);
        r = r.unite(drawnBounds(*child, cm));
      }
  return o.clipRect() ? r.intersection(m.transformRect(*o.clipRect())) : r;
}

struct Spotlight {
  std::string caption;
  double holeX, holeY;      // the hole in the frame
  double buttonX, buttonY;  // the centre of the button it names
};

TEST(TouchRoutesEndToEnd, SpotlightsStandOnTheirButtonsAtEveryScreenSize) {
  using vesk::core::display::tutorial::AbstractTutorial;
  namespace normal = vesk::display::custom::normal;
  for (const auto& size : {std::pair{540, 960}, std::pair{768, 1024}, std::pair{480, 1040}}) {
    const int W = size.first, H = size.second;
    const double s = W / 1080.0;
    SCOPED_TRACE(std::to_string(W) + "x" + std::to_string(H));
    vesk::testing::TempDir dir;
    const auto storage = dir.path() / "storage";
    vesk::testing::markTutorialsSeen(storage, {"title", "part", "part2", "menu_type", "menu_filter", "custom_zoom",
                                               "custom_pattern_rotate", "custom_collaboration"});
    // Content units placed by the content scale (the screens on the road stand from the top),
    // the terms' accept button from the bottom.
    const auto at = [&](double x, double y) {
      return std::to_string(std::lround(x * s)) + " " + std::to_string(std::lround(y * s));
    };
    std::string script = "wait 150\ntap " + std::to_string(W / 2) + " " + std::to_string(std::lround(H - 160 * s)) +
                         "\nwait 90\n"
                         "tap " + at(540, 500) + "\nwait 210\n"            // eyeglasses
                         "tap " + at(540, 400) + "\nwait 300\n"            // a frame
                         "tap " + at(540, 1100) + "\nwait 60\ntap " + at(680, 1100) + "\nwait 200\n"  // outer, left
                         "tap " + at(540, 380) + "\nwait 1100\n"           // paint: its tutorial runs out
                         "tap " + at(90, 80) + "\nwait 120\n";             // back to the tool-type menu
    // The text row lies below a 4:3 screen's fold.
    const bool textRowShown = H / s > 1700;
    if (textRowShown)
      script += "tap " + at(540, 1600) + "\nwait 700\n"                 // text: its tutorial
                "tap " + at(90, 80) + "\nwait 120\n";
    script += "tap " + at(540, 800) + "\nwait 120\n"  // the collaboration sets, the built-in set's page
              "page {\"data\":{\"type\":\"ready\"}}\nwait 60\n"
              "page {\"data\":{\"psGroupId\":\"00000000\"}}\nwait 120\n"
              "page {\"data\":{\"type\":\"ready\"}}\nwait 60\n"
              "page {\"data\":{\"psGroupId\":\"00000000\"}}\nwait 600\n";  // the texture tutorial
    const auto file = vesk::testing::writeScript(dir.path(), "spotlights.txt", script);
    std::string error;
    auto options = runtime::host::LaunchOptions::parse(
        {"--script", file.string(), "--storage", storage.string(), "--out", (dir.path() / "frames").string(),
         "--size", std::to_string(W) + "x" + std::to_string(H)},
        error);
    ASSERT_TRUE(error.empty()) << error;
    runtime::host::HeadlessHost host(options);
    host.setScript(runtime::host::InputScript::load(file.string()));

    // The button each caption names, on the tool bar shown.
    const auto buttonFor = [](const std::string& caption) -> std::shared_ptr<runtime::display::DisplayObject> {
      auto ui = vesk::Vesk::customUserInterfaceContainer();
      const auto id = [](const char* n) { return vesk::VeskStr::getStringById(n); };
      if (caption == id("035"))
        if (auto* b = findShown<vesk::display::custom::CustomPreviewButton>(*ui)) return b->sharedAs<runtime::display::DisplayObject>();
      if (caption == id("033"))
        if (auto* b = findShown<vesk::display::custom::CustomZoomButton>(*ui)) return b->sharedAs<runtime::display::DisplayObject>();
      if (auto* paint = findShown<normal::paint::PaintTool>(*ui)) {
        const std::string order[] = {"ブラシで描く", id("040"), id("036"), id("037"), id("038")};
        const char* buttons[] = {"_item0", "_item1", "_item2", "_item3", "_color"};
        for (int i = 0; i < 5; ++i)
          if (caption == order[i]) return paint->asset()->child(buttons[i]);
      }
      if (auto* text = findShown<normal::text::TextTool>(*ui))
        if (caption == id("038")) return text->asset()->child("_colorButton");
      if (auto* pattern = findShown<normal::pattern::PatternTool>(*ui))
        if (caption == id("117")) return pattern->textureButton();
      return nullptr;
    };
    std::vector<Spotlight> seen;
    WatchedApp app;
    app.afterTick = [&](const BitmapData& frame) {
      auto stage = vesk::Vesk::stage();
      if (!stage) return;
      auto* tutorial = findShown<AbstractTutorial>(*stage);
      if (!tutorial || !tutorial->caption() || tutorial->caption()->alpha() < 1 || tutorial->centerX() < 0) return;
      const std::string caption = tutorial->caption()->text();
      if (!seen.empty() && seen.back().caption == caption) return;
      auto button = buttonFor(caption);
      if (!button) return;
      // The hole and the ring around it are the only light pixels near it under the dim layer.
      const int reach = static_cast<int>(tutorial->radius() * 1.4 + 12);
      const int cx = static_cast<int>(tutorial->centerX()), cy = static_cast<int>(tutorial->centerY());
      Box light;
      for (int y = std::max(0, cy - reach); y < std::min(H, cy + reach); ++y)
        for (int x = std::max(0, cx - reach); x < std::min(W, cx + reach); ++x) {
          const std::uint32_t p = frame.getPixel(x, y);
          if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 150) continue;
          light.x0 = std::min(light.x0, x), light.x1 = std::max(light.x1, x);
          light.y0 = std::min(light.y0, y), light.y1 = std::max(light.y1, y);
          ++light.count;
        }
      if (light.empty()) return;
      const auto b = drawnBounds(*button, button->getTransformationMatrix(stage.get()));
      seen.push_back({caption, light.cx(), light.cy(), b.x + b.width / 2, b.y + b.height / 2});
    };
    ASSERT_EQ(host.run(app), 0);

    // Brush, fill, eraser, reset, colour, the 3D preview and zoom buttons, the text tool's colour
    // button and the texture button.
    EXPECT_EQ(seen.size(), textRowShown ? 9u : 8u);
    for (const auto& spot : seen) {
      EXPECT_NEAR(spot.holeX, spot.buttonX, 4) << spot.caption;
      EXPECT_NEAR(spot.holeY, spot.buttonY, 4) << spot.caption;
    }
  }
}

// Rows of a bitmap's region that are black nearly all along: the second texture's waves leave
// some, the first texture's diagonal stripes none.
int blackRows(const BitmapData& b, int x0, int y0, int x1, int y1) {
  int rows = 0;
  for (int y = y0; y < y1; ++y) {
    int n = 0;
    for (int x = x0; x < x1; ++x) n += near(b.getPixel(x, y), 0x000000, 40);
    rows += n * 100 >= (x1 - x0) * 97;
  }
  return rows;
}

TEST(TouchRoutesEndToEnd, TheTextureTutorialsSheetChoiceIsSaved) {
  // The texture tutorial not yet seen; it ends by opening the texture sheet.
  HeadlessRun run({"title", "part", "part2", "menu_type", "menu_filter", "custom_header", "custom_zoom",
                   "custom_pattern_rotate", "custom_collaboration"});
  std::string script = TO_PART_INDEX;
  script +=
      "tap 270 550\nwait 60\ntap 470 550\nwait 200\n"  // outer, right
      "tap 270 400\nwait 120\n"                        // the collaboration sets: the built-in set's page
      "page {\"data\":{\"type\":\"ready\"}}\nwait 60\npage {\"data\":{\"psGroupId\":\"00000000\"}}\nwait 120\n"
      "page {\"data\":{\"type\":\"ready\"}}\nwait 60\npage {\"data\":{\"psGroupId\":\"00000000\"}}\nwait 420\n"
      "shot sheet\n"
      "tap 162 698\nwait 30\ntap 270 610\nwait 60\n"  // the second texture, the waves; the sheet closed
      "tap 205 920\nwait 60\nshot reopened\ntap 270 610\nwait 60\n"
      "tap 470 42\nwait 150\ntap 470 42\nwait 150\n"  // OK, skip
      "tap 270 880\nwait 240\ntap 270 880\nwait 400\n";  // fix, cart: saved
  ASSERT_EQ(run.go(script), 0);

  auto sheet = run.frame("sheet");
  // The first two icons' marks: the first from x 0 to 95, the second from 105 to 200.
  EXPECT_GT(pixelsNear(*sheet, 0xDA0024, 0, 650, 95, 750, 30), 100) << "the tutorial's sheet, the first texture marked";
  auto reopened = run.frame("reopened");
  EXPECT_GT(pixelsNear(*reopened, 0xDA0024, 105, 650, 200, 750, 30), 100) << "the chosen texture marked";
  EXPECT_LT(pixelsNear(*reopened, 0xDA0024, 0, 650, 95, 750, 30), 20);

  const auto folder = run.design();
  ASSERT_FALSE(folder.empty());
  const auto record = vesk::testing::readJson(folder / "collaboration.json");
  ASSERT_TRUE(record.is_object());
  EXPECT_EQ(record["usePsData"]["patterns"]["patternOuterRight"], nlohmann::json::array({"original_vsk_12"}));
  auto print = runtime::bitmap::PngCodec::readFile(folder / "outer_right.png");
  auto texture = runtime::bitmap::PngCodec::readFile(folder / "texture.png");
  ASSERT_TRUE(print && texture);
  EXPECT_GT(blackRows(*print, 20, 0, print->width() - 20, print->height()), 10) << "the waves on the face";
  EXPECT_GT(blackRows(*texture, 30, 30, 1000, 230), 10) << "the waves in the frame's texture";
}

}  // namespace
