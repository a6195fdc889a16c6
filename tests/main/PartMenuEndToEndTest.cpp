// A fresh start run headless through the part menus: mode, title, the part index with its 3D
// frame and rows, the side chooser, the tool-type menu and back, the fix button, the
// finished-design preview and its cart; then what the cart left behind on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "main/Launcher.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/sql/SqlConnection.h"
#include "runtime/sql/SqlStatement.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "SeenTutorials.h"

using vesk::main::Launcher;
namespace fs = std::filesystem;

namespace {

using vesk::testing::near;
using vesk::testing::pixelsNear;

std::vector<fs::path> folders(const fs::path& dir) {
  std::vector<fs::path> out;
  if (!fs::exists(dir)) return out;
  for (auto& e : fs::directory_iterator(dir))
    if (e.is_directory()) out.push_back(e.path());
  return out;
}

// The first and last rows holding the frame's green (-1 when none does).
std::pair<int, int> greenRows(const runtime::bitmap::BitmapData& frame) {
  int first = -1, last = -1;
  for (int y = 0; y < frame.height(); ++y)
    if (pixelsNear(frame, 0x1F7A4A, 0, y, frame.width(), y + 1, 30) > 0) {
      if (first < 0) first = y;
      last = y;
    }
  return {first, last};
}

TEST(PartMenuEndToEnd, FromModeThroughTheIndexSideChooserAndTypeMenuToTheCart) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  const auto script = dir.path() / "road.txt";
  // Device pixels of a 540 x 960 window (content scale 0.5).
  // Every tutorial on this road was seen before.
  vesk::testing::markTutorialsSeen(storage, {"title", "part", "part2", "menu_type"});
  vesk::testing::writeScript(dir.path(), "road.txt", "wait 150\ntap 270 880\nwait 90\n"   // terms
                           "tap 270 250\nwait 210\n"                       // mode
                           "tap 270 200\nwait 300\nshot index\n"             // a frame on the title
                           "tap 270 550\nwait 60\nshot panel\n"              // outer row
                           "tap 340 550\nwait 200\nshot type\n"              // left zone
                           "tap 45 40\nwait 120\nshot back\n"                // header back
                           "tap 270 880\nwait 240\nshot preview\n"           // fix
                           "tap 270 880\nwait 400\nshot cart\n");            // cart
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0);

  auto index = runtime::bitmap::PngCodec::readFile(out / "index.png");
  // The colour wheel at the top left, the frame drawn in 3D, the rows and the red fix button.
  EXPECT_GT(pixelsNear(*index, 0xDA0024, 20, 100, 85, 165), 200);
  EXPECT_GT(pixelsNear(*index, 0x1F7A4A, 0, 150, 540, 470) + pixelsNear(*index, 0x000000, 0, 150, 540, 470), 200);
  EXPECT_GT(pixelsNear(*index, 0xDA0024, 320, 520, 420, 580), 50);  // "外側"
  EXPECT_TRUE(near(index->getPixel(20, 930), 0xDA0024));

  auto panel = runtime::bitmap::PngCodec::readFile(out / "panel.png");
  EXPECT_TRUE(near(panel->getPixel(20, 560), 0xDA0024));
  EXPECT_TRUE(near(panel->getPixel(520, 560), 0xDA0024));

  auto type = runtime::bitmap::PngCodec::readFile(out / "type.png");
  // The menu's white blocks and the paint icon's red brush under the header.
  EXPECT_GT(pixelsNear(*type, 0xDA0024, 30, 110, 180, 260), 300);
  EXPECT_TRUE(near(type->getPixel(300, 480), 0xFFFFFF));

  auto back = runtime::bitmap::PngCodec::readFile(out / "back.png");
  EXPECT_TRUE(near(back->getPixel(20, 930), 0xDA0024)) << "back on the part index";

  auto preview = runtime::bitmap::PngCodec::readFile(out / "preview.png");
  EXPECT_TRUE(near(preview->getPixel(20, 700), 0x262626));  // the bar
  EXPECT_TRUE(near(preview->getPixel(20, 930), 0xDA0024));  // the cart button

  // Both screens pose the frame alike and differ only in where the view stands: the index
  // holds its middle at (83.5 + 160) px, the preview between the header and the bar, 113 px lower.
  const auto [indexTop, indexBottom] = greenRows(*index);
  const auto [previewTop, previewBottom] = greenRows(*preview);
  EXPECT_GT(indexTop, 84) << "under the header";
  EXPECT_LT(indexBottom, 470) << "above the list";
  EXPECT_NEAR(previewTop - indexTop, 113, 2);
  EXPECT_NEAR(previewBottom - indexBottom, 113, 2);

  // The saved design: one folder with both previews, one "recode" row naming it.
  const auto appStorage = storage / "application_storage";
  auto designs = folders(appStorage / "projects");
  ASSERT_EQ(designs.size(), 1u);
  EXPECT_TRUE(fs::exists(designs[0] / "preview_01.png"));
  EXPECT_TRUE(fs::exists(designs[0] / "preview_02.png"));
  runtime::sql::SqlConnection db;
  db.open(appStorage / "projects" / "mypage.db");
  auto rows = db.prepare("SELECT directory FROM recode")->run();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text("directory"), designs[0].filename().string());

  // Both previews in the root of the web-content copy.
  const std::string copy = vesk::testing::readJson(appStorage / "static_contents")["webviewDir"];
  const auto web = storage / "cache" / "webview" / copy;
  for (const char* name : {"preview_01.png", "preview_02.png"}) {
    ASSERT_TRUE(fs::exists(web / name)) << name;
    EXPECT_EQ(fs::file_size(web / name), fs::file_size(designs[0] / name));
  }
  // The service holds one order design with its images.
  auto orderDesigns = folders(appStorage / "order_service" / "files" / "designs");
  ASSERT_EQ(orderDesigns.size(), 1u);
  EXPECT_TRUE(fs::exists(orderDesigns[0] / "designImage1Path.png"));
}

}  // namespace
