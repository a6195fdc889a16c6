/*
 * Keeps the app's shared state in one struct and hands it out through static accessors that make a
 * missing model, manager, connection or container on first use. The model and manager setters also
 * pass the object on to AppBindings, so replacing one has to go through them. Stage metrics are
 * derived in setEngine2d(), which needs setStage() to have run; the platform answers, the domain
 * and the panel height are computed when first asked for and then kept. reset() clears the struct
 * together with the alert, title and container bindings.
 */
#include "app/Vesk.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "app/VeskSettings.h"
#include "app/VeskStr.h"
#include "app/core/AppBindings.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/PressRule.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/external/sdk/VeskSdkBindings.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/framework/utils/Error.h"
#include "app/models/GlobalModel.h"
#include "app/scenes/VeskSceneManger.h"
#include "app/view3d/View3dDocument.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/services/HostServices.h"
#include "runtime/sql/SqlConnection.h"
#include "runtime/text/TextField.h"


namespace vesk {

namespace {

// All state sits in one aggregate so that reset() can replace it in one assignment. An empty
// optional means not computed yet, which keeps it apart from a computed false; panelHeight uses 0
// for the same purpose.
struct Globals {
  std::shared_ptr<models::GlobalModel> model;
  std::shared_ptr<framework::scenes::SceneManager> manager;
  std::shared_ptr<runtime::sql::SqlConnection> sqlConnection;
  std::shared_ptr<core::display::CustomContainer> customContainer;
  std::shared_ptr<core::display::UserInterfaceContainer> customUserInterfaceContainer;
  std::shared_ptr<runtime::display::Stage> stage;
  std::shared_ptr<runtime::display::Stage> engine2d;
  std::shared_ptr<view3d::View3dDocument> view3dDocument;
  std::optional<std::string> oauthDomain;
  std::optional<bool> isIOS;
  std::optional<bool> isIPad;
  double stageWidth = 0;
  double stageHeight = 0;
  double contentScale = 1;
  double editAreaHeight = 0;
  double panelHeight = 0;
};

Globals& globals() {
  static Globals g;
  return g;
}

// Gives an empty text without host services or a device, and the platform tests then answer false.
std::string deviceOs() {
  if (!runtime::services::HostServices::hasCurrent()) return {};
  const auto& device = runtime::services::HostServices::current().device;
  return device ? device->os() : std::string();
}

std::string lower(std::string s) {
  // tolower() is undefined for a negative char, which bytes outside ASCII can be; the cast avoids
  // that.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The framework and the order-service facade show their alerts through the global model.
void bindAlerts() {
  using external::sdk::VeskSdkBindings;
  // The framework's flows go on when their alert is refused, so onClose runs at once then.
  core::AppBindings::setAlertFunction(
      [](const std::string& titleId, const std::string& messageId, std::function<void()> onClose) {
        // onClose is passed on without a move, because it is still needed on the next line when
        // the alert is refused.
        if (Vesk::model().alert(VeskStr::getStringById(titleId), VeskStr::getStringById(messageId), onClose)) return;
        if (onClose) onClose();
      });
  VeskSdkBindings::setAlert([](const std::string& title, const std::string& message, std::function<void()> onClose) {
    // The result goes back to the facade; unlike above, onClose is not run here on a refusal.
    return Vesk::model().alert(title, message, std::move(onClose));
  });
  VeskSdkBindings::setYesNoAlert([](const std::string& title, const std::string& message,
                                    const std::string& positiveLabel, const std::string& negativeLabel,
                                    std::function<void()> onPositive, std::function<void()> onNegative) {
    return Vesk::model().yesNoAlert(title, message, positiveLabel, negativeLabel, std::move(onPositive),
                                    std::move(onNegative));
  });
  VeskSdkBindings::setProjectDirProvider([] { return Vesk::projectDir(); });
  VeskSdkBindings::setIsIosProvider([] { return Vesk::IS_IOS(); });
}

}  // namespace

const std::string& Vesk::OAUTH_DOMAIN() {
  auto& g = globals();
  if (!g.oauthDomain) g.oauthDomain = VeskSettings::current().oauthDomain;
  return *g.oauthDomain;
}

bool Vesk::IS_IOS() {
  auto& g = globals();
  // The first call fixes the answer until reset(), so host services have to be in place before it.
  if (!g.isIOS) {
    const std::string os = lower(deviceOs());
    g.isIOS = os.find("iphone") != std::string::npos || os.find("ipad") != std::string::npos ||
              os.find("ipod") != std::string::npos;
  }
  return *g.isIOS;
}

bool Vesk::IS_IPAD() {
  auto& g = globals();
  if (!g.isIPad) g.isIPad = lower(deviceOs()).find("ipad") != std::string::npos;
  return *g.isIPad;
}

models::GlobalModel& Vesk::model() { return *modelPtr(); }

std::shared_ptr<models::GlobalModel> Vesk::modelPtr() {
  auto& g = globals();
  // Goes through setModel() so that a model made on demand gets the same bindings as one that is
  // set.
  if (!g.model) setModel(std::make_shared<models::GlobalModel>());
  return g.model;
}

void Vesk::setModel(std::shared_ptr<models::GlobalModel> model) {
  auto& g = globals();
  g.model = std::move(model);
  // AppBindings gets a plain pointer that does not own the model, so it has to be renewed with
  // every change of g.model, null included.
  core::AppBindings::setGlobalModel(g.model.get());
  if (g.model) {
    // Held weakly, so the title binding does not keep a replaced model alive.
    std::weak_ptr<models::GlobalModel> weak = g.model;
    core::AppBindings::setTitleFunction([weak](const std::string& title) {
      if (auto m = weak.lock()) m->setTitle(title);
    });
    bindAlerts();
  } else {
    core::AppBindings::setTitleFunction(nullptr);
  }
}

std::shared_ptr<framework::scenes::SceneManager> Vesk::manager() {
  auto& g = globals();
  if (!g.manager) {
    setManager(std::make_shared<scenes::VeskSceneManger>());
  }
  return g.manager;
}

void Vesk::setManager(std::shared_ptr<framework::scenes::SceneManager> manager) {
  globals().manager = std::move(manager);
  core::AppBindings::setManager(globals().manager);
}

std::shared_ptr<external::sdk::VeskSdk> Vesk::sdk() { return external::sdk::VeskSdk::shared(); }

std::shared_ptr<runtime::sql::SqlConnection> Vesk::sqlConnection() {
  auto& g = globals();
  // Made here without being opened; VeskApp::openDatabase() hands it to the open command with
  // sqlFile().
  if (!g.sqlConnection) g.sqlConnection = std::make_shared<runtime::sql::SqlConnection>();
  return g.sqlConnection;
}

void Vesk::setSqlConnection(std::shared_ptr<runtime::sql::SqlConnection> connection) {
  globals().sqlConnection = std::move(connection);
}

std::filesystem::path Vesk::sqlFile() { return projectDir() / "mypage.db"; }

std::filesystem::path Vesk::projectDir() {
  const auto& storage = runtime::services::HostServices::current().storage;
  if (!storage) throw framework::utils::Error("Vesk.projectDir: no storage folders");
  auto dir = storage->applicationStorage() / "projects";
  // Whatever stands in the way shows when the database or a design folder is opened, each
  // with its own alert; a path is always given.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) runtime::core::Log::warn("projects folder cannot be made: " + ec.message());
  return dir;
}

std::shared_ptr<core::display::CustomContainer> Vesk::customContainer() {
  auto& g = globals();
  if (!g.customContainer) {
    g.customContainer = std::make_shared<core::display::CustomContainer>();
    core::AppBindings::setCustomContainer(g.customContainer);
  }
  return g.customContainer;
}

std::shared_ptr<core::display::UserInterfaceContainer> Vesk::customUserInterfaceContainer() {
  auto& g = globals();
  if (!g.customUserInterfaceContainer)
    g.customUserInterfaceContainer = std::make_shared<core::display::UserInterfaceContainer>();
  return g.customUserInterfaceContainer;
}

std::shared_ptr<runtime::display::Stage> Vesk::stage() { return globals().stage; }
void Vesk::setStage(std::shared_ptr<runtime::display::Stage> stage) {
  globals().stage = std::move(stage);
  if (globals().stage) {
    core::display::PressRule::observe(*globals().stage);
    bindAlerts();
  }
}

std::shared_ptr<runtime::display::Stage> Vesk::engine2d() { return globals().engine2d; }

void Vesk::setEngine2d(std::shared_ptr<runtime::display::Stage> stage2d) {
  auto& g = globals();
  // The metrics below are taken from the classic stage, so setStage() has to come first.
  if (!g.stage) throw framework::utils::Error("stage が未定義です。");
  g.engine2d = std::move(stage2d);
  const double deviceWidth = g.stage->stageWidth();
  const double deviceHeight = g.stage->stageHeight();
  // Fits the device to 1080 units across and keeps its proportions: 1440 x 2560 pixels give a
  // height of 1920 and a content scale of 1.333.
  const double height = deviceHeight * CONTENT_WIDTH / deviceWidth;
  if (g.engine2d) g.engine2d->setSize(CONTENT_WIDTH, height);
  g.stageWidth = CONTENT_WIDTH;
  g.stageHeight = std::ceil(height);
  setContentScale(deviceWidth / CONTENT_WIDTH);
  core::AppBindings::setStageWidth(g.stageWidth);
  // In device pixels, and placed after setContentScale() because it uses the new scale: for the
  // device above without a status bar, 2560 - 167 * 1.333 is about 2337.
  g.editAreaHeight = deviceHeight - headerHeight() * g.contentScale;
  runtime::core::Log::info("content: " + std::to_string(static_cast<int>(g.stageWidth)) + " x " +
                           std::to_string(static_cast<int>(g.stageHeight)) + ", device: " +
                           std::to_string(static_cast<int>(deviceWidth)) + " x " +
                           std::to_string(static_cast<int>(deviceHeight)));
}

std::shared_ptr<view3d::View3dDocument> Vesk::view3dDocument() { return globals().view3dDocument; }
void Vesk::setView3dDocument(std::shared_ptr<view3d::View3dDocument> document) {
  globals().view3dDocument = std::move(document);
}

double Vesk::stageWidth() { return globals().stageWidth; }
double Vesk::stageHeight() { return globals().stageHeight; }
double Vesk::contentScale() { return globals().contentScale; }

void Vesk::setContentScale(double value) {
  globals().contentScale = value;
  core::AppBindings::setContentScale(value);
}

double Vesk::editAreaHeight() { return globals().editAreaHeight; }

// In content units: 167 without a status bar, 195 on an iPad and 236 on other iOS devices.
double Vesk::headerHeight() { return 167 + statusBarHeight(); }

double Vesk::statusBarHeight() {
  if (!IS_IOS()) return 0;
  return IS_IPAD() ? 28 : 69;
}

double Vesk::panelHeight() {
  auto& g = globals();
  if (g.panelHeight == 0 && runtime::services::HostServices::hasCurrent()) {
    const auto& device = runtime::services::HostServices::current().device;
    if (device && device->fullScreenWidth() > 0) {
      // The square of how much taller than 16:9 the screen is, times 750: 1080 x 1920 gives 750,
      // 1080 x 2160 gives 1.125 squared times 750, about 949. While the screen width is unknown
      // the result stays 0 and the next call tries again.
      const double k = (static_cast<double>(device->fullScreenHeight()) / device->fullScreenWidth()) / (16.0 / 9.0);
      g.panelHeight = k * k * 750;
    }
  }
  return g.panelHeight;
}

double Vesk::panelInnerHeight() { return panelHeight(); }

std::string Vesk::getDeviceFontName() {
  // Outside iOS the name must match the one AndroidPrdDocument registers.
  return IS_IOS() ? "Hiragino Kaku Gothic ProN" : "Noto Sans CJK JP Regular";
}

std::string Vesk::getBoldDeviceFontName() {
  return IS_IOS() ? "Hiragino Kaku Gothic ProN" : "Noto Sans CJK JP Black";
}

void Vesk::setDeviceText(runtime::text::TextField& textField) {
  auto format = textField.defaultTextFormat();
  format.font = getDeviceFontName();
  textField.setDefaultTextFormat(format);
  textField.setEmbedFonts(!IS_IOS());
  // The same text is set again after the format so that text already in the field takes the new
  // default too.
  textField.setText(textField.text());
}

void Vesk::setBoldDeviceText(runtime::text::TextField& textField) {
  auto format = textField.defaultTextFormat();
  format.font = getBoldDeviceFontName();
  // Both iOS names are the same family, so the weight comes from the flag there; elsewhere it
  // comes from the Black face.
  if (IS_IOS()) format.bold = true;
  textField.setDefaultTextFormat(format);
  textField.setEmbedFonts(!IS_IOS());
  textField.setText(textField.text());
}

void Vesk::reset() {
  // Taken away through the setters first, so AppBindings holds no pointer to the model when the
  // struct is replaced. With a null model setModel() leaves the alert functions alone, hence the
  // separate calls that clear them.
  setModel(nullptr);
  setManager(nullptr);
  core::AppBindings::setAlertFunction(nullptr);
  external::sdk::VeskSdkBindings::setAlert(nullptr);
  external::sdk::VeskSdkBindings::setYesNoAlert(nullptr);
  globals() = Globals{};
  core::display::PressRule::reset();
  core::AppBindings::setStageWidth(1080);
  core::AppBindings::setContentScale(1);
  core::AppBindings::setCustomContainer({});
}

}  // namespace vesk
