/*
 * Checks the string table and the settings that feed some of its texts. A lookup depends on static
 * state: the language comes from a provider that is asked again after resetLanguage, and the share
 * texts are built from the settings current at that time. Settings are layered, with defaults at
 * the bottom, then the file, then the environment, and a file that cannot be used leaves the
 * defaults standing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/VeskSettings.h"
#include "app/VeskStr.h"
#include "runtime/core/Log.h"
#include "support/TempDir.h"

using vesk::VeskSettings;
using vesk::VeskStr;

TEST(VeskStr, IdsWithAndWithoutPadding) {
  // The provider has to be in place before the reset, since the next lookup settles the language
  // from it.
  VeskStr::setDeviceLanguageProvider([] { return std::string("ja"); });
  VeskStr::resetLanguage();
  const std::pair<const char*, const char*> cases[] = {
      {"78", "OK"}, {"078", "OK"}, {"1", "アプリが起動できませんでした"}, {"012", "はい"},
      {"029", "人気キャラクターとの\nコラボパターンを選べます"}, {"142", "このスタンプは重ねて使用できません"},
      // Shown by no screen, but in the table.
      {"008", "プレビューを行えません"}, {"130", "パターンの取得に失敗しました。"},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(VeskStr::getStringById(id), text) << id;
}

TEST(VeskStr, UnknownIdThrowsWithTheAppsMessage) {
  // The ids cover a number past the table, zero in padded form and text that is no number; all
  // three end in the same exception.
  for (const char* id : {"999", "000", "abc"}) {
    try {
      VeskStr::getStringById(id);
      ADD_FAILURE() << id;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), std::string("該当する ID　'") + id + "' が見つかりませんでした。");
    }
  }
}

TEST(VeskStr, AnyOtherDeviceLanguageFallsBackToJapaneseWithALogLine) {
  std::string logged;
  // setSink hands back the sink it replaces. It is restored before the checks because this one
  // writes to a local string.
  auto previous = runtime::core::Log::setSink([&](auto, std::string_view line) { logged += line; });
  VeskStr::setDeviceLanguageProvider([] { return std::string("en"); });
  VeskStr::resetLanguage();
  EXPECT_EQ(VeskStr::language(), "ja");
  EXPECT_EQ(VeskStr::getStringById("013"), "いいえ");
  runtime::core::Log::setSink(previous);
  EXPECT_NE(logged.find("非サポート環境につき、デフォルト言語を使用します。"), std::string::npos);
}

TEST(VeskStr, ShareTextsAndStoreLinksComeFromSettings) {
  VeskSettings s = VeskSettings::defaults();
  s.oauthDomain = "https://maker.test/paint/";
  s.iosStoreLink = "https://store.test/ios";
  VeskSettings::setCurrent(s);
  // The table is built once per run from the settings in force then.
  std::string a = VeskStr::getStringById("073");
  // rfind from position 0 can match only at the start, so this is a prefix test that leaves the
  // rest of the text, with its link, open.
  EXPECT_EQ(a.rfind("DIZEZ by [NAME] | VESK PAINTでオリジナルメガネをデザイン ", 0), 0u);
  EXPECT_EQ(VeskStr::getStringById("075"), a + " #veskpaint");
}

TEST(VeskSettings, FileThenEnvironmentOverTheBuildDefaults) {
  vesk::testing::TempDir dir;
  auto file = dir.path() / "settings.json";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement and
  // load reads it whole.
  std::ofstream(file) << R"({"applicationId": "R123", "oauthDomain": "https://f.test/paint/", "applicationKey": 5})";
  setenv("VESK_OAUTH_DOMAIN", "https://env.test/paint/", 1);
  VeskSettings s = VeskSettings::load(file);
  // The variable belongs to the whole process and would override the address in later loads.
  unsetenv("VESK_OAUTH_DOMAIN");
  EXPECT_EQ(s.applicationId, "R123");
  EXPECT_TRUE(s.isProduction());
  EXPECT_EQ(s.oauthDomain, "https://env.test/paint/");
  // A value of the wrong type keeps the default.
  EXPECT_EQ(s.applicationKey, VeskSettings::defaults().applicationKey);
  EXPECT_FALSE(VeskSettings::defaults().isProduction());

  std::ofstream(file) << "{not json";
  VeskSettings broken = VeskSettings::load(file);
  EXPECT_EQ(broken.applicationId, VeskSettings::defaults().applicationId);
}

TEST(VeskSettings, AFolderOrASymlinkLoopMeansTheDefaultsWithAWarning) {
  vesk::testing::TempDir dir;
  const auto folder = dir.path() / "folder.json";
  std::filesystem::create_directories(folder);
  const auto loop = dir.path() / "loop.json";
  // The link points at itself, so following it fails with an error instead of simply finding no
  // file.
  std::filesystem::create_symlink(loop, loop);
  for (const auto& file : {folder, loop}) {
    std::vector<std::string> lines;
    auto previous = runtime::core::Log::setSink([&](auto, std::string_view line) { lines.emplace_back(line); });
    VeskSettings s;
    EXPECT_NO_THROW(s = VeskSettings::load(file)) << file;
    // The sink goes back before the ASSERT below, which may leave the test early while the lambda
    // still refers to the local list.
    runtime::core::Log::setSink(previous);
    EXPECT_EQ(s.applicationId, VeskSettings::defaults().applicationId);
    ASSERT_EQ(lines.size(), 1u) << file;
    EXPECT_NE(lines[0].find("using the defaults"), std::string::npos);
  }
}
