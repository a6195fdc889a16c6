// A fresh start run headless to both pattern tools: the collaboration choice of the type menu,
// the set list and detail pages answered by `page` lines, a pattern picked and dragged, OK back
// to the part index; then the built-in set of the list page straight into the texture tool on
// the other face, a texture picked, OK, the effect menu skipped, and a save from the preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "main/Launcher.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"

using vesk::main::Launcher;
namespace fs = std::filesystem;

namespace {

using vesk::testing::near;
using vesk::testing::pixelsNear;

TEST(PatternScriptEndToEnd, CollaborationSetThenTheBuiltInTexturesFromTheSetListAndASave) {
  vesk::testing::TempDir dir;
  const auto storage = dir.path() / "storage";
  const auto out = dir.path() / "frames";
  const auto script = dir.path() / "road.txt";
  // Device pixels of a 540 x 960 window (content scale 0.5). Every tutorial on this road was seen before.
  const auto appStorage = storage / "application_storage";
  fs::create_directories(appStorage);
  std::ofstream(appStorage / "glasses_tutorial") << R"({"visited":true})";
  for (const char* key : {"title", "part", "part2", "menu_type", "menu_filter", "custom_header", "custom_zoom",
                          "custom_pattern", "custom_pattern_rotate", "custom_collaboration"})
    std::ofstream(appStorage / (std::string("tutorial_") + key)) << R"({"completed":true})";
  vesk::testing::writeScript(dir.path(), "road.txt",
                             "wait 150\ntap 270 880\nwait 90\n"                       // terms
                             "tap 270 250\nwait 210\n"                                // mode
                             "tap 270 200\nwait 300\n"                                // a frame on the title
                             "tap 270 550\nwait 60\ntap 340 550\nwait 200\n"          // outer, left zone
                             "tap 270 400\nwait 120\n"                                // コラボパターン
                             "page {\"data\":{\"type\":\"ready\"}}\nwait 60\n"        // the set list
                             "page {\"data\":{\"psGroupId\":\"10000001\"}}\nwait 120\n"
                             "page {\"data\":{\"type\":\"ready\"}}\nwait 60\n"        // its detail page
                             "page {\"data\":{\"psGroupId\":\"10000001\"}}\nwait 240\n"
                             "shot collaboration\n"
                             "tap 270 890\nwait 80\n"                                 // the tool's sheet
                             "tap 205 717\nwait 90\nshot picked\n"                    // the striped pattern
                             "drag 300 515 360 535 8\nwait 40\n"
                             "tap 470 42\nwait 150\nshot index\n"                     // OK
                             "tap 270 550\nwait 60\ntap 470 550\nwait 200\n"          // outer, right zone
                             "tap 270 400\nwait 120\n"
                             "page {\"data\":{\"type\":\"ready\"}}\nwait 60\n"
                             "page {\"data\":{\"psGroupId\":\"00000000\"}}\nwait 240\n"  // the built-in set
                             "shot texture\n"
                             "tap 205 920\nwait 60\n"                                 // the texture sheet
                             "tap 162 698\nwait 30\ntap 270 610\nwait 60\nshot waves\n"
                             "tap 470 42\nwait 150\nshot filter\n"                    // OK
                             "tap 470 42\nwait 150\nshot back\n"                      // skip
                             "tap 270 880\nwait 240\nshot preview\n"                  // fix
                             "tap 270 880\nwait 400\n");                              // cart
  ASSERT_EQ(Launcher::run({"--script", script.string(), "--storage", storage.string(), "--out", out.string(),
                           "--size", "540x960"}),
            0);

  // The collaboration tool with the set's first pattern on the face band and OK in the header.
  auto collaboration = runtime::bitmap::PngCodec::readFile(out / "collaboration.png");
  ASSERT_TRUE(collaboration);
  EXPECT_TRUE(near(collaboration->getPixel(470, 22), 0xDA0024));
  EXPECT_GT(pixelsNear(*collaboration, 0x96285A, 40, 485, 500, 548, 20), 5000);

  auto picked = runtime::bitmap::PngCodec::readFile(out / "picked.png");
  EXPECT_GT(pixelsNear(*picked, 0x50A05A, 40, 485, 500, 548, 20), 5000);
  EXPECT_EQ(pixelsNear(*picked, 0x96285A, 40, 485, 500, 548, 20), 0) << "the stripes replace the first pattern";

  // Back on the part index: the stripes on the left temple of the 3D frame, the fix button below.
  auto index = runtime::bitmap::PngCodec::readFile(out / "index.png");
  EXPECT_GT(pixelsNear(*index, 0xA8BAA8, 310, 210, 465, 320, 16), 1000) << "about 130 before the tool";
  EXPECT_TRUE(near(index->getPixel(20, 930), 0xDA0024));

  // The texture tool from the list page (a set's pattern is in use, so no detail page), then
  // the waves on the band: a row across it black all along, where the first texture's
  // diagonal stripes cover about half.
  auto texture = runtime::bitmap::PngCodec::readFile(out / "texture.png");
  EXPECT_TRUE(near(texture->getPixel(470, 22), 0xDA0024));
  EXPECT_GT(pixelsNear(*texture, 0xFFFFFF, 300, 890, 370, 950, 10), 300) << "the colour disc";
  auto waves = runtime::bitmap::PngCodec::readFile(out / "waves.png");
  EXPECT_GT(pixelsNear(*texture, 0x040000, 40, 485, 500, 548, 12), 8000);
  EXPECT_LT(pixelsNear(*texture, 0x040000, 50, 505, 490, 515, 12), 3000);
  EXPECT_GT(pixelsNear(*waves, 0x040000, 50, 505, 490, 515, 12), 4200);

  // OK leads to the effect menu (its skip button), skip back to the index, fix to the preview.
  auto filter = runtime::bitmap::PngCodec::readFile(out / "filter.png");
  EXPECT_TRUE(near(filter->getPixel(20, 930), 0xFFFFFF));
  auto back = runtime::bitmap::PngCodec::readFile(out / "back.png");
  EXPECT_TRUE(near(back->getPixel(20, 930), 0xDA0024));
  auto preview = runtime::bitmap::PngCodec::readFile(out / "preview.png");
  EXPECT_TRUE(near(preview->getPixel(20, 700), 0x262626));

  // The cart saved the design with the set and both faces' patterns.
  std::vector<fs::path> designs;
  for (auto& e : fs::directory_iterator(appStorage / "projects"))
    if (e.is_directory()) designs.push_back(e.path());
  ASSERT_EQ(designs.size(), 1u);
  const auto file = vesk::testing::readJson(designs[0] / "collaboration.json");
  ASSERT_TRUE(file.is_object());
  EXPECT_EQ(file["psGroupId"], "10000001");
  const auto& patterns = file["usePsData"]["patterns"];
  EXPECT_EQ(patterns["patternOuterLeft"], nlohmann::json::array({"P0002"}));
  ASSERT_EQ(patterns["patternOuterRight"].size(), 1u);
  EXPECT_EQ(patterns["patternOuterRight"][0].get<std::string>().rfind("original_", 0), 0u);
  EXPECT_EQ(patterns["patternInnerLeft"], nlohmann::json::array());
  EXPECT_TRUE(fs::exists(designs[0] / "outer_left.png"));
  EXPECT_TRUE(fs::exists(designs[0] / "outer_right.png"));
  EXPECT_TRUE(fs::exists(designs[0] / "inner_right_copyright.png")) << "the order upload took the set's copyright";
}

}  // namespace
