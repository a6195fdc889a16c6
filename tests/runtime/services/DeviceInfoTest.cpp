/*
 * Checks the small decision rules of several services: how command line options map to device
 * properties, how locale names become language tags, which addresses may be opened and how MIME
 * types are sorted. The inputs are literals, so a new rule can be covered by adding a row or a
 * line.
 */
#include <gtest/gtest.h>

#include "runtime/services/CameraRoll.h"
#include "runtime/services/HostDeviceInfo.h"
#include "runtime/services/LinkOpener.h"
#include "runtime/services/StandInStatusBarStyle.h"

using namespace runtime::services;

TEST(HostDeviceInfo, ReportsTheSystemAndDeviceOfTheCommandLine) {
  // The iPad flag needs both ios and tablet: an Android tablet leaves it false, and desktop leaves
  // all three flags false.
  struct Case {
    const char* os;
    const char* device;
    bool ios, ipad, android;
  } cases[] = {
      {"ios", "phone", true, false, false},
      {"ios", "tablet", true, true, false},
      {"android", "phone", false, false, true},
      {"android", "tablet", false, false, true},
      {"desktop", "phone", false, false, false},
  };
  for (const auto& c : cases) {
    runtime::host::LaunchOptions o;
    o.os = c.os;
    o.device = c.device;
    o.width = 768;
    o.height = 1024;
    HostDeviceInfo info(o);
    // Adds the system and device to any failure message from this pass of the loop.
    SCOPED_TRACE(std::string(c.os) + "/" + c.device + ": " + info.os());
    EXPECT_EQ(info.isIOS(), c.ios);
    EXPECT_EQ(info.isIPad(), c.ipad);
    EXPECT_EQ(info.isAndroid(), c.android);
    EXPECT_EQ(info.fullScreenWidth(), 768);
    EXPECT_EQ(info.fullScreenHeight(), 1024);
    EXPECT_EQ(info.screenWidth(), 768);
    EXPECT_FALSE(info.language().empty());
  }
}

// The encoding after the dot, the modifier after @ and usually the region are dropped, but zh_TW
// keeps its region as zh-TW. The C locale and an empty name fall back to en.
TEST(HostDeviceInfo, LanguageTagsFromLocales) {
  EXPECT_EQ(HostDeviceInfo::languageTag("ja_JP.UTF-8"), "ja");
  EXPECT_EQ(HostDeviceInfo::languageTag("en_US"), "en");
  EXPECT_EQ(HostDeviceInfo::languageTag("de_DE@euro"), "de");
  EXPECT_EQ(HostDeviceInfo::languageTag("zh_TW.UTF-8"), "zh-TW");
  EXPECT_EQ(HostDeviceInfo::languageTag("C"), "en");
  EXPECT_EQ(HostDeviceInfo::languageTag(""), "en");
}

TEST(StandIns, StatusBarStyleOnlyWhereSupported) {
  StandInStatusBarStyle off(false);
  EXPECT_FALSE(off.isSupported());
  // Setting a style where it is unsupported throws instead of being ignored, so callers need to
  // ask isSupported first.
  EXPECT_THROW(off.setStyle(2), std::runtime_error);
  StandInStatusBarStyle on(true);
  on.setStyle(2);
  EXPECT_EQ(on.style(), 2);
}

TEST(LinkOpener, OnlyWebAndMailAddressesLeaveTheApp) {
  for (const char* ok : {"https://example.com/a?b=c", "http://example.com", "HTTPS://EXAMPLE.COM", "mailto:a@b.c"})
    EXPECT_TRUE(LinkOpener::allowed(ok)) << ok;
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "about:blank", "", "https:", "https://",
                          "/tmp/x.html", "ssh://host", "mailto:"})
    EXPECT_FALSE(LinkOpener::allowed(bad)) << bad;
}

// The type comes from the part before the slash; anything other than image or video, including an
// empty string, gives unknown.
TEST(CameraRoll, MediaTypes) {
  EXPECT_EQ(CameraRoll::mediaTypeOf("image/jpeg"), "image");
  EXPECT_EQ(CameraRoll::mediaTypeOf("video/mp4"), "video");
  EXPECT_EQ(CameraRoll::mediaTypeOf("application/pdf"), "unknown");
  EXPECT_EQ(CameraRoll::mediaTypeOf(""), "unknown");
}
