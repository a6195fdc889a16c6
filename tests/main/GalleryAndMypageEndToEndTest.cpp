// The executable headless from a fresh storage root: the view deck's gallery with a like,
// paging to the last entry, the 3D preview and back; then my page over two saved designs,
// one deleted. Read from the frames it wrote, the service's store and the design table.
#include <gtest/gtest.h>

#include <fstream>

#include "main/Launcher.h"
#include "main/VeskHostApp.h"
#include "runtime/core/Log.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/sql/SqlConnection.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"

using vesk::main::Launcher;

using vesk::testing::near;
using vesk::testing::pixelsNear;
using vesk::testing::writeScript;

namespace {

std::unique_ptr<runtime::bitmap::BitmapData> shot(const std::filesystem::path& out, const std::string& name) {
  return runtime::bitmap::PngCodec::readFile(out / (name + ".png"));
}

// Drags of 800 pixels upwards, each thrown on by the list.
std::string pullsUp(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "drag 270 900 270 100 8\nwait 60\n";
  return s;
}

// A saved design: its folder with a one-colour preview, and its row of "recode".
void seedDesign(runtime::sql::SqlConnection& db, const std::filesystem::path& projects, const std::string& folder,
                const std::string& editDate, std::uint32_t colour,
                const std::string& glasses = R"({"sku":"KVA-21B-731-84","type":"normal"})") {
  std::filesystem::create_directories(projects / folder);
  runtime::bitmap::BitmapData preview(800, 334, false, colour);
  runtime::bitmap::PngCodec::writeFile(preview, projects / folder / "preview_01.png");
  std::ofstream(projects / folder / "glasses.json") << glasses;
  db.execute("INSERT INTO recode (create_date, edit_date, directory, design_id) VALUES (?, ?, ?, ?)",
             {editDate, editDate, folder, std::string()});
}

TEST(GalleryAndMypageEndToEnd, GalleryLikePagingPreviewAndBackThenMypageDeletesADesign) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  // 540 x 960: content scale 0.5, the header 83.5 pixels high, gallery rows 362 apart.
  const std::string gallery = "wait 150\ntap 270 880\nwait 90\n"  // terms accepted: "mode"
                              "tap 490 40\nwait 60\ntap 200 330\nwait 120\nshot gallery\n"
                              "tap 440 133\nwait 40\nshot liked\n" +
                              pullsUp(7) + "wait 120\nshot end\n" +
                              "tap 270 600\nwait 240\nshot preview\n"
                              "tap 50 40\nwait 120\nshot back\n";
  ASSERT_EQ(Launcher::run({"--script", writeScript(dir.path(), "gallery.txt", gallery).string(), "--storage",
                           storage.string(), "--out", out.string(), "--size", "540x960"}),
            0);

  // Row 0: its picture from 100 + 83.5 down (the blue sunglasses its SKU names, not the white
  // stand-in), the author's icon, an empty heart with the count beside it.
  auto list = shot(out, "gallery");
  EXPECT_GT(pixelsNear(*list, 0x28B0F0, 100, 200, 440, 360), 2000);
  EXPECT_FALSE(near(list->getPixel(55, 133), 0xFFFFFF, 2));
  EXPECT_LT(pixelsNear(*list, 0xDA0024, 425, 120, 455, 145), 120);
  EXPECT_GT(pixelsNear(*list, 0xDA0024, 475, 115, 510, 150), 40);
  // Liked: the heart is filled.
  auto liked = shot(out, "liked");
  EXPECT_GT(pixelsNear(*liked, 0xDA0024, 425, 120, 455, 145), 300);

  // The like is the service's: one favourite, and that entry's count is one more than its seed.
  runtime::sql::SqlConnection service;
  service.open(storage / "application_storage" / "order_service" / "order_service.sqlite3");
  auto favourites = service.execute(
      "SELECT g.likes, g.user_name FROM favorites f JOIN galleries g ON g.id = f.gallery_id");
  ASSERT_EQ(favourites.size(), 1u);
  EXPECT_EQ(favourites[0].integer("likes"), 9);  // the newest seeded entry had 8

  // Pulled past entry 10, page 2 came and the list ends on entry 12 (the oldest, brown
  // eyeglasses) sprung back to the end: its bottom divider lies on the frame's last row.
  auto end = shot(out, "end");
  EXPECT_GT(pixelsNear(*end, 0x7A4A3A, 80, 700, 460, 950), 1000);
  EXPECT_TRUE(near(end->getPixel(20, 959), 0xF2F2F2, 3));

  // The 3D preview: the frame drawn in the middle, the dark bar at the bottom with its buttons.
  auto preview = shot(out, "preview");
  EXPECT_TRUE(near(preview->getPixel(20, 900), 0x262626, 3));
  EXPECT_GT(pixelsNear(*preview, 0x000000, 0, 300, 540, 650) + pixelsNear(*preview, 0x333333, 0, 300, 540, 650), 500);
  EXPECT_FALSE(near(preview->getPixel(345, 885), 0x262626, 3));  // share button
  // Back: the list where it was.
  auto back = shot(out, "back");
  EXPECT_TRUE(near(back->getPixel(20, 959), 0xF2F2F2, 3));
  EXPECT_GT(pixelsNear(*back, 0x7A4A3A, 80, 700, 460, 950), 1000);

  // My page: two designs saved on the device, the newer (blue) first.
  const auto projects = storage / "application_storage" / "projects";
  {
    runtime::sql::SqlConnection db;
    db.open(projects / "mypage.db");
    seedDesign(db, projects, "1700000000001", "2024-01-01 10:00:00", 0xFF20A040);
    seedDesign(db, projects, "1700000000002", "2024-02-01 10:00:00", 0xFF2040C0);
  }
  // Row 0's trash at (465, 344), the alert's yes at (155, 590).
  const std::string mypage = "wait 150\ntap 490 40\nwait 60\ntap 200 220\nwait 120\nshot mypage\n"
                             "tap 465 344\nwait 40\nshot ask\ntap 155 590\nwait 60\nshot deleted\n";
  ASSERT_EQ(Launcher::run({"--script", writeScript(dir.path(), "mypage.txt", mypage).string(), "--storage",
                           storage.string(), "--out", out.string(), "--size", "540x960"}),
            0);
  auto page = shot(out, "mypage");
  EXPECT_TRUE(near(page->getPixel(20, 200), 0x2040C0, 8));
  EXPECT_TRUE(near(page->getPixel(20, 500), 0x20A040, 8));
  EXPECT_TRUE(near(shot(out, "ask")->getPixel(60, 450), 0xDA0024, 40));
  auto deleted = shot(out, "deleted");
  EXPECT_TRUE(near(deleted->getPixel(20, 200), 0x20A040, 8));
  EXPECT_TRUE(near(deleted->getPixel(20, 500), 0xFFFFFF, 2));

  runtime::sql::SqlConnection db;
  db.open(projects / "mypage.db");
  auto rows = db.execute("SELECT directory FROM recode");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text("directory"), "1700000000001");
  EXPECT_FALSE(std::filesystem::exists(projects / "1700000000002"));
  EXPECT_TRUE(std::filesystem::exists(projects / "1700000000001" / "preview_01.png"));
}

// Right after a start no collaboration set list is held: my page fetches the one the design
// needs before its share check, so a design of an open set is shared and one of a set
// restricted from sharing is refused, as the finished-design preview answers them.
TEST(GalleryAndMypageEndToEnd, AfterAStartMypageSharesADesignOfAnOpenSetAndRefusesARestrictedOne) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  ASSERT_EQ(Launcher::run({"--script", writeScript(dir.path(), "terms.txt", "wait 150\ntap 270 880\nwait 90\n").string(),
                           "--storage", storage.string(), "--out", out.string(), "--size", "540x960"}),
            0);
  const auto projects = storage / "application_storage" / "projects";
  {
    runtime::sql::SqlConnection db;
    db.open(projects / "mypage.db");
    seedDesign(db, projects, "1700000000001", "2024-01-01 10:00:00", 0xFF20A040);
    seedDesign(db, projects, "1700000000002", "2024-02-01 10:00:00", 0xFF2040C0,
               R"({"sku":"TVA-22B-390-252","type":"sunglass"})");
  }
  std::ofstream(projects / "1700000000002" / "collaboration.json") << R"({"psGroupId":"20000001"})";
  std::ofstream(projects / "1700000000001" / "collaboration.json") << R"({"psGroupId":"10000002"})";
  // The rows' share buttons at (294, 344) and (294, 642); the panel's キャンセル at (270, 780).
  const std::string share = "wait 150\ntap 490 40\nwait 60\ntap 200 220\nwait 120\n"
                            "tap 294 344\nwait 40\nshot shared\ntap 270 780\nwait 60\n"
                            "tap 294 642\nwait 40\nshot refused\n";
  ASSERT_EQ(Launcher::run({"--script", writeScript(dir.path(), "share.txt", share).string(), "--storage",
                           storage.string(), "--out", out.string(), "--size", "540x960"}),
            0);
  // The share panel, below the middle: its red head over the white body with the two red buttons.
  auto shared = shot(out, "shared");
  EXPECT_TRUE(near(shared->getPixel(270, 530), 0xDA0024, 40));
  EXPECT_TRUE(near(shared->getPixel(60, 600), 0xFFFFFF, 3));
  EXPECT_GT(pixelsNear(*shared, 0xDA0024, 90, 590, 450, 700), 10000);
  // The restricted design: alert 122 in the app's red, no panel.
  auto refused = shot(out, "refused");
  EXPECT_TRUE(near(refused->getPixel(60, 450), 0xDA0024, 40));
  EXPECT_FALSE(near(refused->getPixel(270, 700), 0xDA0024, 40));
}

// The gallery's rows name their pictures relative to the assets: started again from the same
// storage with the assets folder moved, every row still shows its picture.
TEST(GalleryAndMypageEndToEnd, GalleryPicturesFollowAMovedAssetsFolder) {
  namespace fs = std::filesystem;
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  const fs::path first = dir.path() / "assets";
  fs::copy(vesk::main::VeskHostApp::assetsDir(), first, fs::copy_options::recursive);
  std::vector<std::string> lines;
  auto previous = runtime::core::Log::setSink([&](auto, std::string_view line) { lines.emplace_back(line); });
  auto run = [&](const fs::path& assets, const std::string& script) {
    setenv("VESK_ASSETS_DIR", assets.c_str(), 1);
    const int rc = Launcher::run({"--script", writeScript(dir.path(), "s.txt", script).string(), "--storage",
                                  storage.string(), "--out", out.string(), "--size", "540x960"});
    unsetenv("VESK_ASSETS_DIR");
    return rc;
  };
  const std::string gallery = "wait 150\ntap 490 40\nwait 60\ntap 200 330\nwait 120\nshot gallery\n";
  ASSERT_EQ(run(first, "wait 150\ntap 270 880\nwait 90\n" + gallery), 0);
  fs::rename(out / "gallery.png", out / "before.png");
  const fs::path moved = dir.path() / "assets-moved";
  fs::rename(first, moved);
  lines.clear();
  ASSERT_EQ(run(moved, gallery), 0);
  runtime::core::Log::setSink(previous);
  for (const auto& l : lines) EXPECT_EQ(l.find("io error"), std::string::npos) << l;
  // The same rows as before the move: row 0's icon and its picture of a frame.
  auto before = shot(out, "before"), after = shot(out, "gallery");
  int differing = 0;
  for (int y = 84; y < 960; y += 2)
    for (int x = 0; x < 540; x += 2) differing += !near(before->getPixel(x, y), after->getPixel(x, y), 8);
  EXPECT_LT(differing, 200);
  EXPECT_FALSE(near(after->getPixel(55, 133), 0xFFFFFF, 8));
  int framed = 0;
  for (int y = 200; y < 380; y += 2)
    for (int x = 100; x < 440; x += 2) framed += !near(after->getPixel(x, y), 0xFFFFFF, 8);
  EXPECT_GT(framed, 3000);
}

}  // namespace
