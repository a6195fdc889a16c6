/*
 * Checks the process-wide state behind Vesk: fixed scales, metrics derived from the device, fonts
 * by platform, and the shared objects with their framework bindings. Where a test builds its own
 * host services, it makes them current first, then resets Vesk, then sets the stage and only after
 * that the 2D stage, because the last step needs the one before it. All of this is static, so
 * tests put the services, settings or Vesk itself back before they end.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/VeskSettings.h"
#include "app/core/AppBindings.h"
#include "app/core/display/CustomContainer.h"
#include "app/framework/utils/Error.h"
#include "app/models/common/ViewDeckModel.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

using vesk::Vesk;
using vesk::testing::ShellFixture;

namespace {

// One device and the metrics expected for it. Width and height are device pixels, while header,
// status bar and stage height are in units of a screen 1080 wide.
struct Device {
  std::string os;
  int width, height;
  double headerHeight, statusBarHeight, stageHeight, panelHeight;
};

class VeskMetrics : public ::testing::TestWithParam<Device> {};

}  // namespace

TEST(Vesk, ConstantsAndTheirScales) {
  EXPECT_STREQ(Vesk::APP_VER, "7");
  // Each pair of scales is reciprocal: 0.68658 times 1.45648 gives 1, and so does 0.62388 times
  // 1.60288. Changing one constant means changing its partner.
  EXPECT_DOUBLE_EQ(Vesk::OUTPUT_TEMPLE_TO_CONTENT_SCALE, 0.6865861411315957);
  EXPECT_DOUBLE_EQ(Vesk::CONTENT_TO_OUTPUT_TEMPLE_SCALE, 1.4564814814814815);
  EXPECT_DOUBLE_EQ(Vesk::OUTPUT_LENS_TO_CONTENT_SCALE, 0.6238767650834403);
  EXPECT_DOUBLE_EQ(Vesk::CONTENT_TO_OUTPUT_LENS_SCALE, 1.602880658436214);
  // The mask drops the alpha byte, so both constants must agree in their red, green and blue
  // parts.
  EXPECT_EQ(Vesk::BASE_COLOR_ARGB & 0xFFFFFF, Vesk::BASE_COLOR);
}

TEST(Vesk, MetricsBeforeTheTwoDimensionalLayerAndTheStageCheck) {
  Vesk::reset();
  // The content scale can be set with no stage present, while width and height stay at zero until
  // there is one.
  Vesk::setContentScale(0.75);
  EXPECT_EQ(Vesk::stageWidth(), 0);
  EXPECT_EQ(Vesk::stageHeight(), 0);
  EXPECT_EQ(Vesk::contentScale(), 0.75);
  auto stage2d = std::make_shared<runtime::display::Stage>(1080, 1920);
  try {
    Vesk::setEngine2d(stage2d);
    FAIL() << "no stage set";
  } catch (const vesk::framework::utils::Error& e) {
    EXPECT_STREQ(e.what(), "stage が未定義です。");
  }
  Vesk::reset();
}

TEST_P(VeskMetrics, FollowTheDevice) {
  const Device d = GetParam();
  vesk::testing::TempDir dir;
  runtime::core::VirtualMainLoop loop;
  runtime::services::TestServices t(loop, dir.path());
  t.device->osText = d.os;
  t.device->width = d.width;
  t.device->height = d.height;
  auto services = t.services();
  // Only a pointer is handed over, so the local services must outlive its use; the test sets it
  // back to null before they go out of scope.
  runtime::services::HostServices::setCurrent(&services);
  Vesk::reset();
  auto stage = std::make_shared<runtime::display::Stage>(d.width, d.height);
  // The 2D stage starts at 1 by 1, so the width of 1080 found later can only come from
  // setEngine2d.
  auto stage2d = std::make_shared<runtime::display::Stage>(1, 1);
  Vesk::setStage(stage);
  Vesk::setEngine2d(stage2d);
  EXPECT_EQ(Vesk::stageWidth(), 1080);
  EXPECT_EQ(Vesk::stageHeight(), d.stageHeight);
  EXPECT_EQ(stage2d->stageWidth(), 1080);
  EXPECT_DOUBLE_EQ(Vesk::contentScale(), d.width / 1080.0);
  EXPECT_DOUBLE_EQ(vesk::core::AppBindings::contentScale(), d.width / 1080.0);
  EXPECT_EQ(Vesk::headerHeight(), d.headerHeight);
  EXPECT_EQ(Vesk::statusBarHeight(), d.statusBarHeight);
  // The edit area is in device pixels, so the header is scaled down first. For the 540 by 1080
  // device that is 1080 - 167 * 0.5 = 996.5.
  EXPECT_DOUBLE_EQ(Vesk::editAreaHeight(), d.height - d.headerHeight * Vesk::contentScale());
  // The table holds rounded panel heights, so an exact comparison would fail.
  EXPECT_NEAR(Vesk::panelHeight(), d.panelHeight, 0.05);
  EXPECT_EQ(Vesk::panelInnerHeight(), Vesk::panelHeight());
  Vesk::reset();
  runtime::services::HostServices::setCurrent(nullptr);
}

// Stage heights follow from the width: 540 gives a scale of 0.5, so 1080 pixels become 2160 units.
// On the 1170 by 2532 phone the quotient is about 2337.2 and the expected height is the next whole
// number, 2338.
INSTANTIATE_TEST_SUITE_P(Devices, VeskMetrics,
                         ::testing::Values(Device{"Android 14", 1080, 1920, 167, 0, 1920, 750},
                                           Device{"Android 14", 540, 1080, 167, 0, 2160, 949.2},
                                           Device{"iPhone OS 17.0 iPhone14,2", 1170, 2532, 236, 69, 2338, 1111.38},
                                           Device{"iPhone OS 17.0 iPad13,1", 1536, 2048, 195, 28, 1440, 421.9}));

TEST(Vesk, FontHelpersAndPlatformFlags) {
  vesk::testing::TempDir dir;
  runtime::core::VirtualMainLoop loop;
  runtime::services::TestServices android(loop, dir.path());
  auto services = android.services();
  runtime::services::HostServices::setCurrent(&services);
  Vesk::reset();
  EXPECT_FALSE(Vesk::IS_IOS());
  EXPECT_EQ(Vesk::getBoldDeviceFontName(), "Noto Sans CJK JP Black");
  runtime::text::TextField field;
  field.setText("テスト");
  Vesk::setDeviceText(field);
  EXPECT_EQ(field.defaultTextFormat().font, "Noto Sans CJK JP Regular");
  EXPECT_TRUE(field.embedFonts());
  EXPECT_EQ(field.text(), "テスト");

  runtime::services::TestServices ios(loop, dir.path(), true);
  ios.device->osText = "iPhone OS 17.0 iPad13,1";
  // The current pointer still refers to this variable, so assigning to it swaps the platform
  // without another setCurrent. The reset after it starts Vesk afresh for the new device.
  services = ios.services();
  Vesk::reset();
  EXPECT_TRUE(Vesk::IS_IOS());
  EXPECT_TRUE(Vesk::IS_IPAD());
  runtime::text::TextField bold;
  Vesk::setBoldDeviceText(bold);
  EXPECT_EQ(bold.defaultTextFormat().font, "Hiragino Kaku Gothic ProN");
  EXPECT_TRUE(bold.defaultTextFormat().bold);
  // On iOS the bold face is a device font with the bold flag set, so nothing is embedded; on
  // Android the weight is part of the font's name and the font is embedded.
  EXPECT_FALSE(bold.embedFonts());
  Vesk::reset();
  runtime::services::HostServices::setCurrent(nullptr);
}

class VeskSingletons : public ShellFixture {};

TEST_F(VeskSingletons, MadeOnceAndKeptWithTheFrameworkBindings) {
  auto& model = Vesk::model();
  EXPECT_EQ(&model, &Vesk::model());
  EXPECT_EQ(vesk::core::AppBindings::globalModel(), &model);
  // The title is set through the framework binding and read from the model, which shows that both
  // lead to the same object.
  vesk::core::AppBindings::setTitle("タイトル");
  EXPECT_EQ(model.title(), "タイトル");
  auto manager = Vesk::manager();
  EXPECT_EQ(manager, Vesk::manager());
  EXPECT_EQ(vesk::core::AppBindings::manager(), manager);
  EXPECT_EQ(Vesk::sqlConnection(), Vesk::sqlConnection());
  EXPECT_EQ(Vesk::projectDir(), services_.storage->applicationStorage() / "projects");
  EXPECT_TRUE(std::filesystem::is_directory(Vesk::projectDir()));
  EXPECT_EQ(Vesk::sqlFile(), Vesk::projectDir() / "mypage.db");
  EXPECT_EQ(Vesk::customUserInterfaceContainer(), Vesk::customUserInterfaceContainer());
  auto container = Vesk::customContainer();
  ASSERT_TRUE(container);
  EXPECT_EQ(Vesk::customContainer(), container);
  // The cast brings both sides to the same base class, so the two addresses can be compared
  // whatever the container's other bases are.
  EXPECT_EQ(vesk::core::AppBindings::customContainer().get(),
            static_cast<runtime::display::DisplayObject*>(container.get()));
}

TEST_F(VeskSingletons, SettingsAreReadButNeverLogged) {
  auto s = vesk::VeskSettings::defaults();
  s.applicationKey = "key-that-must-not-show";
  s.twitterConsumerSecret = "secret-that-must-not-show";
  s.oauthDomain = "https://maker.test/paint/";
  vesk::VeskSettings::setCurrent(s);
  Vesk::reset();
  EXPECT_EQ(Vesk::OAUTH_DOMAIN(), "https://maker.test/paint/");
  // The reset dropped the stages, and the alert needs them, so they are set again in the required
  // order.
  Vesk::setStage(compositor_.stagePtr());
  Vesk::setEngine2d(compositor_.stage2dPtr());
  Vesk::model().alert("タイトル", "本文");
  for (const auto& line : log_) {
    EXPECT_EQ(line.find("key-that-must-not-show"), std::string::npos) << line;
    EXPECT_EQ(line.find("secret-that-must-not-show"), std::string::npos) << line;
  }
  // Settings are shared by the whole process, so the defaults go back in for the tests that
  // follow.
  vesk::VeskSettings::setCurrent(vesk::VeskSettings::defaults());
}
