// A fresh start (terms accepted, the text tutorial marked done) run headless into the text tool
// on both outer faces: a tap closes the box, a second places the empty text, typing, OK to the
// effect menu, its skip, the finished design saved, and the next visit with the committed text as backdrop; then back to
// the tool-type menu, into the photo tool, and a scripted camera-roll pick.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "main/Launcher.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"

using vesk::main::Launcher;

namespace {

using vesk::testing::near;
using vesk::testing::pixelsNear;

TEST(TextPhotoEndToEnd, PlaceTypeOkSkipTheNextVisitAndAPickedPhoto) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  std::filesystem::create_directories(storage / "application_storage");
  std::ofstream(storage / "application_storage" / "tutorial_custom_text") << "{}";
  {
    runtime::bitmap::BitmapData photo(400, 300, false, 0xFF0000FF);
    photo.fillRect({0, 0, 200, 300}, 0xFFFF0000);
    runtime::bitmap::PngCodec::writeFile(photo, dir.path() / "photo.png");
  }
  // Device pixels of a 540 x 960 window (content scale 0.5): the print from y 485 to 548, the
  // tool-type rows' text at y 800 and photo at y 610, the photo button at y 890.
  const auto script = vesk::testing::writeScript(dir.path(), "text.txt",
                                                 "wait 150\ntap 270 880\nwait 90\n"               // terms
                                                 "tap 270 250\nwait 90\ntap 100 100\nwait 120\n"  // mode, tutorial
                                                 "tap 270 200\nwait 300\n"                        // a frame
                                                 "tap 270 550\nwait 60\ntap 135 550\nwait 200\n"  // outer, both
                                                 "tap 270 800\nwait 200\nshot text\n"             // text
                                                 "tap 380 515\nwait 40\ntap 380 515\nwait 40\n"   // close, place
                                                 "type Vesk\nwait 40\nshot typed\n"
                                                 "tap 470 42\nwait 120\nshot filter\n"            // OK
                                                 "tap 470 42\nwait 200\n"                         // skip
                                                 "tap 270 880\nwait 300\ntap 273 712\nwait 400\n"  // fix, save
                                                 "tap 270 587\nwait 60\n"                         // its alert
                                                 "tap 45 40\nwait 200\n"                          // back
                                                 "tap 270 550\nwait 60\ntap 135 550\nwait 200\n"
                                                 "tap 270 800\nwait 200\nshot again\n"
                                                 "tap 45 40\nwait 120\n"                          // back
                                                 "tap 270 610\nwait 200\n"                        // photo
                                                 "pick photo.png\ntap 270 890\nwait 30\nshot photo\n"
                                                 "tap 470 42\nwait 120\nshot photofilter\n");
  const auto out = dir.path() / "frames";
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0);
  const auto read = [&](const char* name) { return runtime::bitmap::PngCodec::readFile(out / (std::string(name) + ".png")); };
  const auto ink = [](const runtime::bitmap::BitmapData& f) { return pixelsNear(f, 0x000000, 370, 490, 480, 545, 80); };

  auto text = read("text");
  EXPECT_EQ(ink(*text), 0) << "an empty face";
  EXPECT_GT(vesk::testing::redPixels(*text, 40, 270, 500, 320), 300) << "the open input box";
  auto typed = read("typed");
  EXPECT_GT(ink(*typed), 150) << "the text placed by the tap";
  EXPECT_EQ(pixelsNear(*typed, 0x000000, 40, 490, 360, 545, 80), 0);
  auto filter = read("filter");
  EXPECT_EQ(ink(*filter), 0) << "no canvas on the effect menu";
  auto again = read("again");
  EXPECT_GT(ink(*again), 150) << "the committed text as backdrop";

  // The saved prints: the twin's text at the mirrored place, translated, not reversed.
  std::filesystem::path design;
  for (const auto& e : std::filesystem::directory_iterator(storage / "application_storage" / "projects"))
    if (e.is_directory()) design = e.path();
  ASSERT_FALSE(design.empty()) << "the design was saved";
  auto right = runtime::bitmap::PngCodec::readFile(design / "outer_right.png");
  auto left = runtime::bitmap::PngCodec::readFile(design / "outer_left.png");
  const auto columns = [](const runtime::bitmap::BitmapData& b, int& first) {
    std::vector<int> ink;
    first = -1;
    for (int x = 0; x < b.width(); ++x) {
      int n = 0;
      for (int y = 0; y < b.height(); ++y) n += near(b.getPixel(x, y), 0x000000, 100);
      if (n > 0 && first < 0) first = x;
      if (first >= 0) ink.push_back(n);
    }
    while (!ink.empty() && ink.back() == 0) ink.pop_back();
    return ink;
  };
  int rightFirst = 0, leftFirst = 0;
  const auto a = columns(*right, rightFirst), b = columns(*left, leftFirst);
  ASSERT_GT(a.size(), 100u);
  EXPECT_GT(rightFirst, right->width() / 2);
  // The mirrored box, the field's left margin now on its right: about 15 print pixels.
  EXPECT_NEAR(leftFirst, right->width() - (rightFirst + static_cast<int>(a.size())), 20);
  long same = 0, reversed = 0;
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    same += std::abs(a[i] - b[i]);
    reversed += std::abs(a[i] - b[n - 1 - i]);
  }
  EXPECT_LT(same * 3, reversed);

  auto photo = read("photo");
  EXPECT_TRUE(near(photo->getPixel(100, 515), 0xFF0000));
  EXPECT_TRUE(near(photo->getPixel(440, 515), 0x0000FF));
  EXPECT_TRUE(near(photo->getPixel(100, 400), 0xFF0000)) << "a 4:3 photo reaches above the band";
  auto photofilter = read("photofilter");
  EXPECT_EQ(pixelsNear(*photofilter, 0xFF0000, 0, 100, 540, 960, 30), 0);
}

}  // namespace
