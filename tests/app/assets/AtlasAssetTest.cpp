// The three picture atlases read from the committed sheets: every name at its size with both
// size settings, the build and destroy cycle, and the faults of a missing or broken sheet.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/assets/PngCustomAsset.h"
#include "app/assets/PngSunglassTitleAsset.h"
#include "app/assets/PngTitleAsset.h"
#include "runtime/core/Log.h"
#include "support/TempDir.h"

using vesk::assets::AtlasAsset;
using vesk::assets::PngCustomAsset;
using vesk::assets::PngSunglassTitleAsset;
using vesk::assets::PngTitleAsset;

namespace {

struct Size {
  int w, h;
};

// Expected full-sheet sizes, written out by hand so that a changed sheet or region list shows up.
// A picture added to the atlas needs an entry here, since the number of names is compared too.
std::map<std::string, Size> customSizes() {
  std::map<std::string, Size> m = {
      {"common_arrow_left", {39, 74}}, {"header_ok", {220, 85}}, {"finish_button", {251, 85}},
      {"header_skip", {220, 85}}, {"save_button", {220, 85}}, {"footer_btn_fix", {261, 80}},
      {"terms_btn_next", {662, 145}}, {"common_btn_cart", {585, 80}}, {"sungless_color", {130, 130}},
      {"custom_index_symbol_outer", {470, 200}}, {"custom_index_symbol_inner", {308, 200}},
      {"custom_index_label_outer", {274, 61}}, {"custom_index_label_inner", {243, 59}},
      {"common_arrow_right", {39, 74}}, {"outer_both", {222, 200}}, {"outer_left", {221, 198}},
      {"outer_right", {221, 198}}, {"inner_both", {218, 200}}, {"inner_left", {129, 198}},
      {"inner_right", {129, 198}}, {"custom_index_symbol_outer_both", {222, 84}},
      {"custom_index_symbol_outer_left", {221, 84}}, {"custom_index_symbol_outer_right", {221, 84}},
      {"custom_index_symbol_inner_both", {129, 84}}, {"custom_index_symbol_inner_left", {129, 84}},
      {"custom_index_symbol_inner_right", {129, 84}}, {"custom_index_label_both", {218, 61}},
      {"custom_index_label_left", {33, 55}}, {"custom_index_label_right", {42, 55}},
      {"custom_preview_btn_reset", {113, 156}}, {"custom_preview_btn_save", {113, 156}},
      {"custom_preview_btn_share", {113, 156}}, {"gallery_heart", {81, 74}}, {"gallery_heart_empty", {81, 74}},
      {"gallery_share", {75, 78}}, {"gallery_menu_like", {174, 150}}, {"gallery_menu_like_active", {174, 148}},
      {"gallery_menu_share", {174, 150}}, {"mypage_edit_trash", {75, 78}}, {"mypage_edit_icon", {75, 78}},
      {"custom_preview_btn_edit", {113, 156}}, {"custom_index_symbol_front", {398, 130}},
      {"custom_index_label_front", {268, 61}}};
  // The zero is part of the literal: this gives front_color_rotate_01 to front_color_rotate_04.
  for (int n = 1; n <= 4; ++n) m["front_color_rotate_0" + std::to_string(n)] = {130, 130};
  return m;
}

// Four codes with five pictures and four with three, 32 names in all; the two groups differ in
// size.
std::map<std::string, Size> titleSizes() {
  std::map<std::string, Size> m;
  for (const char* code : {"KVA22B418", "KVA22B419", "PVA22B253", "PVA22B254"})
    for (int n = 1; n <= 5; ++n) m[std::string("title_") + code + "_" + std::to_string(n)] = {422, 231};
  for (const char* code : {"KVA21B731", "KVA21B732", "PVA21B847", "PVA21B848"})
    for (int n = 1; n <= 3; ++n) m[std::string("title_") + code + "_" + std::to_string(n)] = {498, 247};
  return m;
}

// The spellings "sungless" and "tortoisehell" are those of the region names. A look-up with a
// corrected spelling finds nothing, which a test below checks.
std::map<std::string, Size> sunglassSizes() {
  std::map<std::string, Size> m;
  for (const char* c : {"clear", "black", "brown", "blue", "pink", "yellow", "mossgreen", "russet", "tortoisehell_1",
                        "tortoisehell_2"})
    m[std::string("sungless_title_") + c] = {414, 243};
  return m;
}

// One atlas class seen through its static members.
struct Atlas {
  const char* name;
  // Plain function pointers are enough because the atlas classes work through static members and
  // refuse to be constructed.
  std::shared_ptr<runtime::display::Texture> (*get)(const std::string&);
  const std::string& (*size)();
  void (*setSize)(const std::string&);
  bool (*inited)();
  const std::shared_ptr<runtime::display::TextureAtlas>& (*atlas)();
  void (*destroy)();
  std::map<std::string, Size> sizes;
};

// Lets one loop run the same checks on all three classes. The list is built anew at each call, but
// the atlas state behind the pointers is shared by the whole test program.
std::vector<Atlas> atlases() {
  return {{"PngCustomAsset", PngCustomAsset::getTextureByName, PngCustomAsset::size, PngCustomAsset::setSize,
           PngCustomAsset::inited, PngCustomAsset::textureAtlas, PngCustomAsset::destroy, customSizes()},
          {"PngTitleAsset", PngTitleAsset::getTextureByName, PngTitleAsset::size, PngTitleAsset::setSize,
           PngTitleAsset::inited, PngTitleAsset::textureAtlas, PngTitleAsset::destroy, titleSizes()},
          {"PngSunglassTitleAsset", PngSunglassTitleAsset::getTextureByName, PngSunglassTitleAsset::size,
           PngSunglassTitleAsset::setSize, PngSunglassTitleAsset::inited, PngSunglassTitleAsset::textureAtlas,
           PngSunglassTitleAsset::destroy, sunglassSizes()}};
}

class AtlasAssetTest : public ::testing::Test {
 protected:
  // Points the atlases at the committed sheets and collects log lines in log_, where lines()
  // counts them. The old sink is kept to be put back afterwards.
  AtlasAssetTest() {
    AtlasAsset::setFolder(std::filesystem::path(VESK_SOURCE_DIR) / "assets/atlases");
    runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Debug);
    previous_ = runtime::core::Log::setSink([this](auto, std::string_view line) { log_.emplace_back(line); });
  }
  // Atlas state and the log sink are static and outlive the fixture, so each test has to hand them
  // back.
  ~AtlasAssetTest() override {
    for (auto& a : atlases()) {
      // Comes before setSize(), which throws while an atlas is built; an exception leaving this
      // destructor would end the test program.
      a.destroy();
      a.setSize(AtlasAsset::SIZE_DEFAULT);
    }
    AtlasAsset::setFolder(std::nullopt);
    // The sink captured this fixture's address, so it must be gone before the object is.
    runtime::core::Log::setSink(previous_);
    runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Info);
  }
  int lines(const std::string& text) const {
    int n = 0;
    // Each comparison adds 0 or 1, so a line that holds the text twice still counts once.
    for (const auto& l : log_) n += l.find(text) != std::string::npos;
    return n;
  }
  std::vector<std::string> log_;
  runtime::core::Log::Sink previous_;
};

TEST_F(AtlasAssetTest, EveryNameHasItsLayoutSizeWithEitherSheetAndNoOtherNameIsHeld) {
  for (const char* setting : {AtlasAsset::SIZE_DEFAULT, AtlasAsset::SIZE_QUART}) {
    // Compared as strings, since comparing two const char* would compare addresses.
    const bool quart = std::string(setting) == AtlasAsset::SIZE_QUART;
    for (auto& a : atlases()) {
      SCOPED_TRACE(std::string(a.name) + " " + setting);
      // The size setting can be changed only while the atlas is not built.
      a.destroy();
      a.setSize(setting);
      for (const auto& [name, s] : a.sizes) {
        auto t = a.get(name);
        ASSERT_TRUE(t) << name;
        // The quarter sheet's halved sizes are doubled back: an odd size loses one unit.
        EXPECT_EQ(t->width(), quart ? s.w / 2 * 2 : s.w) << name;
        // Integer division drops the odd unit: a height of 85 becomes 42 and then 84, while 80
        // stays 80.
        EXPECT_EQ(t->height(), quart ? s.h / 2 * 2 : s.h) << name;
        // All textures must share the atlas's bitmap instead of holding cut-out copies.
        EXPECT_EQ(t->bitmapData(), a.atlas()->texture()->bitmapData()) << "one sheet per atlas";
      }
      // Every expected name was found above, so equal counts mean that the atlas holds no further
      // name.
      EXPECT_EQ(a.atlas()->getNames().size(), a.sizes.size());
    }
  }
}

TEST_F(AtlasAssetTest, TheFirstTitlePictureAndTheMissesOfCaseAndCount) {
  EXPECT_EQ(PngTitleAsset::getTextureByName("title_KVA22B418_1")->height(), 231);
  // Without this the change of setting below would throw, as the look-up above has built the
  // atlas.
  PngTitleAsset::destroy();
  PngTitleAsset::setSize(PngTitleAsset::SIZE_QUART);
  auto quart = PngTitleAsset::getTextureByName("title_KVA22B418_1");
  EXPECT_EQ(quart->width(), 422);
  // The full height 231 is halved to 115 and doubled back to 230; the even width 422 comes through
  // unchanged.
  EXPECT_EQ(quart->height(), 230);
  EXPECT_EQ(quart->bitmapData()->width(), PngTitleAsset::textureAtlas()->texture()->bitmapData()->width());
  // One number past the end for a code with three pictures and for one with five, two differences
  // in case, and the empty name. Each gives a null texture, not an exception.
  for (const char* miss : {"title_KVA21B731_4", "Title_KVA22B418_1", "title_kva22b418_1", "title_KVA22B418_6", ""})
    EXPECT_FALSE(PngTitleAsset::getTextureByName(miss)) << miss;
  EXPECT_FALSE(PngCustomAsset::getTextureByName("Header_ok"));
  // The accessors named as their regions.
  EXPECT_EQ(PngCustomAsset::header_ok(), PngCustomAsset::getTextureByName("header_ok"));
  // The first and last kinds of accessor are checked by sample: each must give the very texture
  // that the look-up by name gives.
  EXPECT_EQ(PngTitleAsset::title_PVA21B848_3(), PngTitleAsset::getTextureByName("title_PVA21B848_3"));
  EXPECT_EQ(PngSunglassTitleAsset::sungless_title_tortoisehell_2()->width(), 414);
  EXPECT_FALSE(PngSunglassTitleAsset::getTextureByName("sungless_title_tortoiseshell_1"));
}

TEST_F(AtlasAssetTest, BuildsOnceOnTheFirstLookUpAndAgainAfterDestroy) {
  PngSunglassTitleAsset::destroy();
  // Cleared after destroy(), so that lines from earlier work are not counted below.
  log_.clear();
  EXPECT_FALSE(PngSunglassTitleAsset::inited());
  // Asking for the atlas does not build it; only a look-up does.
  EXPECT_FALSE(PngSunglassTitleAsset::textureAtlas());
  auto t = PngSunglassTitleAsset::getTextureByName("sungless_title_clear");
  EXPECT_TRUE(PngSunglassTitleAsset::inited());
  EXPECT_EQ(lines("PngSunglassTitleAsset init size_default"), 1);
  PngSunglassTitleAsset::getTextureByName("sungless_title_black");
  // Searched without the setting, so a second build under any setting would raise the count.
  EXPECT_EQ(lines("PngSunglassTitleAsset init"), 1);

  // The setting is locked while built and keeps its value.
  try {
    PngSunglassTitleAsset::setSize(PngSunglassTitleAsset::SIZE_QUART);
    // Reached only if setSize() returned. It records the failure without leaving the test.
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "inited が true の時、このプロパティへの書き込みは行えません。");
  }
  // The refused write must not have changed the value on its way to the exception.
  EXPECT_EQ(PngSunglassTitleAsset::size(), "size_default");

  PngSunglassTitleAsset::destroy();
  EXPECT_EQ(lines("PngSunglassTitleAsset destroy"), 1);
  EXPECT_FALSE(PngSunglassTitleAsset::inited());
  EXPECT_FALSE(PngSunglassTitleAsset::textureAtlas());
  // t keeps the texture object alive past its atlas, so this shows that destroy() also lets go of
  // the sheet in textures still held elsewhere.
  EXPECT_TRUE(!t->bitmapData()) << "a texture of a destroyed atlas holds no sheet";
  // Any other setting than the quarter one builds from the full sheet.
  PngSunglassTitleAsset::setSize("size_half");
  // A scale of 1 means the sizes are taken as they are, without the doubling used for the quarter
  // sheet.
  EXPECT_EQ(PngSunglassTitleAsset::getTextureByName("sungless_title_clear")->scale(), 1);
  EXPECT_EQ(lines("PngSunglassTitleAsset init size_half"), 1);
}

TEST_F(AtlasAssetTest, ConstructingAnAtlasClassIsRefused) {
  try {
    // The class compiles as a local object; the refusal comes at run time, from the constructor.
    PngCustomAsset a;
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "このクラスのインスタンス化は行えません。");
  }
  EXPECT_THROW(PngTitleAsset{}, std::logic_error);
  EXPECT_THROW(PngSunglassTitleAsset{}, std::logic_error);
}

// Goes through three stages in one folder: no sheet, a sheet that is no picture, and a good sheet
// without its region list. After each one the atlas must count as unbuilt, which is what lets the
// next look-up try again.
TEST_F(AtlasAssetTest, AMissingOrBrokenSheetNamesTheFileAndLeavesTheAtlasUnbuilt) {
  vesk::testing::TempDir dir;
  AtlasAsset::setFolder(dir.path());
  // An atlas still built from the committed folder would answer the look-up without reading the
  // new one.
  PngCustomAsset::destroy();
  // Returns the error text of one build attempt. "no error" contains none of the file names
  // searched for, so a look-up that succeeds fails the checks too.
  auto message = [] {
    try {
      PngCustomAsset::getTextureByName("header_ok");
    } catch (const std::logic_error& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_NE(message().find("PngCustomAsset.png"), std::string::npos);
  EXPECT_FALSE(PngCustomAsset::inited());
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // next look-up.
  std::ofstream(dir.path() / "PngCustomAsset.png") << "not a png";
  EXPECT_NE(message().find("cannot be decoded: " + (dir.path() / "PngCustomAsset.png").string()), std::string::npos);
  EXPECT_FALSE(PngCustomAsset::inited());
  // Overwrites the broken sheet with the real one; the fault must then move on to the missing XML
  // file.
  std::filesystem::copy_file(std::filesystem::path(VESK_SOURCE_DIR) / "assets/atlases/PngCustomAsset.png",
                             dir.path() / "PngCustomAsset.png", std::filesystem::copy_options::overwrite_existing);
  EXPECT_NE(message().find("PngCustomAsset.xml"), std::string::npos);
  EXPECT_FALSE(PngCustomAsset::inited());
  EXPECT_FALSE(PngCustomAsset::textureAtlas());
}

// The committed sheets as the generator packs them: regions inside the sheet, apart from each
// other, at even places, and the quarter list the full one halved.
TEST_F(AtlasAssetTest, TheCommittedSheetsKeepEveryRegionApartAndTheQuarterListIsTheHalvedFullOne) {
  for (auto& a : atlases()) {
    SCOPED_TRACE(a.name);
    a.destroy();
    a.setSize(AtlasAsset::SIZE_DEFAULT);
    // No region has the empty name, but the look-up still builds the atlas.
    a.get("");
    // A copy of the shared pointer, so the full atlas object does not depend on what the class
    // holds.
    auto full = a.atlas();
    const auto sheet = full->texture()->bitmapData();
    std::vector<runtime::geom::Rectangle> seen;
    std::map<std::string, runtime::geom::Rectangle> fullRegions;
    for (const auto& name : full->getNames()) {
      auto r = *full->getRegion(name);
      fullRegions[name] = r;
      // Even places halve without a remainder, so each region starts on a whole pixel in the
      // quarter sheet.
      EXPECT_EQ(int(r.x) % 2, 0) << name;
      EXPECT_EQ(int(r.y) % 2, 0) << name;
      EXPECT_LE(r.x + r.width, sheet->width()) << name;
      EXPECT_LE(r.y + r.height, sheet->height()) << name;
      // Two regions overlap only if they do so in both directions; sharing an edge is allowed.
      // Comparing with the earlier regions alone covers each pair once.
      for (const auto& o : seen)
        EXPECT_FALSE(r.x < o.x + o.width && o.x < r.x + r.width && r.y < o.y + o.height && o.y < r.y + r.height) << name;
      seen.push_back(r);
    }
    // Taken as plain numbers before destroy(), for the comparison with the quarter sheet.
    const int fullWidth = sheet->width(), fullHeight = sheet->height();
    a.destroy();
    a.setSize(AtlasAsset::SIZE_QUART);
    a.get("");
    EXPECT_EQ(a.atlas()->texture()->bitmapData()->width(), fullWidth / 2);
    EXPECT_EQ(a.atlas()->texture()->bitmapData()->height(), fullHeight / 2);
    // The regions are compared in the quarter sheet's own pixels, before any doubling: a full
    // width of 39 must be listed as 19.
    for (const auto& [name, r] : fullRegions) {
      auto q = *a.atlas()->getRegion(name);
      EXPECT_EQ(q.x, int(r.x) / 2) << name;
      EXPECT_EQ(q.y, int(r.y) / 2) << name;
      EXPECT_EQ(q.width, int(r.width) / 2) << name;
      EXPECT_EQ(q.height, int(r.height) / 2) << name;
    }
  }
}

}  // namespace
