#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace runtime::display {
class Stage;
}
namespace runtime::sql {
class SqlConnection;
}
namespace runtime::text {
class TextField;
}

namespace vesk::framework::scenes {
class SceneManager;
}
namespace vesk::models {
class GlobalModel;
}
namespace vesk::external::sdk {
class VeskSdk;
}
namespace vesk::core::display {
class CustomContainer;
class UserInterfaceContainer;
}  // namespace vesk::core::display
namespace vesk::view3d {
class View3dDocument;
}

namespace vesk {

// The app's globals: content geometry and colours, the singletons every part reaches, the
// stage metrics once the 2D layer runs, the platform flags and the device-font helpers.
// Never instantiated.
class Vesk {
 public:
  Vesk() = delete;

  // The maker's web folder ending "/paint/" (a setting of the build).
  static const std::string& OAUTH_DOMAIN();
  static constexpr const char* APP_VER = "7";
  static constexpr int CONTENT_WIDTH = 1080;
  static constexpr int CONTENT_HEIGHT = 1920;
  static constexpr int OUTPUT_TEMPLE_WIDTH = 1573;
  static constexpr int OUTPUT_TEMPLE_HEIGHT = 312;
  static constexpr int OUTPUT_LENS_SINGLE_X = 943;
  static constexpr int OUTPUT_LENS_SINGLE_WIDTH = 615;
  static constexpr int OUTPUT_LENS_WIDTH = 1558;
  static constexpr int OUTPUT_LENS_HEIGHT = 504;
  static constexpr double OUTPUT_TEMPLE_TO_CONTENT_SCALE = 1080.0 / 1573.0;
  static constexpr double CONTENT_TO_OUTPUT_TEMPLE_SCALE = 1573.0 / 1080.0;
  // The lens print is shown 972 content units wide.
  static constexpr double OUTPUT_LENS_TO_CONTENT_SCALE = 972.0 / 1558.0;
  static constexpr double CONTENT_TO_OUTPUT_LENS_SCALE = 1558.0 / 972.0;
  static constexpr double CUSTOM_CONTENT_MAX_SCALE_RATE = 2.5;
  static constexpr std::uint32_t BASE_COLOR = 0xDA0024;
  static constexpr const char* VESK_FONT = "VESK Next TT";
  static constexpr std::uint32_t BASE_COLOR_ARGB = 0xFFDA0024;
  static constexpr std::uint32_t BASE_BRIGHT_COLOR_ARGB = 0xFFFF3838;
  static constexpr std::uint32_t TOUCH_OVER_COLOR = 0x33660000;

  // From the device's operating-system text, computed once.
  static bool IS_IOS();
  static bool IS_IPAD();

  // Singletons, made on first access and kept for the run.
  static models::GlobalModel& model();
  static std::shared_ptr<models::GlobalModel> modelPtr();
  static std::shared_ptr<framework::scenes::SceneManager> manager();
  // The order-service facade; making it initialises the service.
  static std::shared_ptr<external::sdk::VeskSdk> sdk();
  static std::shared_ptr<runtime::sql::SqlConnection> sqlConnection();
  // "mypage.db" in projectDir().
  static std::filesystem::path sqlFile();
  // "projects" in application storage, made when missing.
  static std::filesystem::path projectDir();
  static std::shared_ptr<core::display::CustomContainer> customContainer();
  static std::shared_ptr<core::display::UserInterfaceContainer> customUserInterfaceContainer();

  // Settable holders. stage: the classic display list's stage (device pixels).
  static std::shared_ptr<runtime::display::Stage> stage();
  static void setStage(std::shared_ptr<runtime::display::Stage> stage);
  // The running 2D layer. Setting it sizes it to 1080 units wide and sets the stage metrics;
  // it throws "stage が未定義です。" while no stage is set.
  static std::shared_ptr<runtime::display::Stage> engine2d();
  static void setEngine2d(std::shared_ptr<runtime::display::Stage> stage2d);
  static std::shared_ptr<view3d::View3dDocument> view3dDocument();
  static void setView3dDocument(std::shared_ptr<view3d::View3dDocument> document);

  // Stage metrics.
  static double stageWidth();
  static double stageHeight();
  static double contentScale();
  static void setContentScale(double value);
  static double editAreaHeight();
  static double headerHeight();
  static double statusBarHeight();
  static double panelHeight();
  static double panelInnerHeight();

  // Fonts of the classic list's text fields.
  static std::string getDeviceFontName();
  static std::string getBoldDeviceFontName();
  static void setDeviceText(runtime::text::TextField& textField);
  static void setBoldDeviceText(runtime::text::TextField& textField);

  // Setters for tests and start-up wiring. Setting the stage or the model also binds the
  // framework's and the order-service facade's alerts to the global model.
  static void setModel(std::shared_ptr<models::GlobalModel> model);
  static void setManager(std::shared_ptr<framework::scenes::SceneManager> manager);
  static void setSqlConnection(std::shared_ptr<runtime::sql::SqlConnection> connection);
  // Forgets every singleton, holder, metric and platform flag (tests).
  static void reset();
};

}  // namespace vesk
