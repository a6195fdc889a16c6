#pragma once

#include <functional>
#include <memory>
#include <string>

namespace runtime::display {
class DisplayObject;
}

namespace runtime::services {
class Accelerometer;
class HttpClient;
}  // namespace runtime::services

namespace vesk::framework::models {
class Model;
}

namespace vesk::framework::scenes {
class SceneManager;
}

namespace vesk::core {

// What the framework reads of the app's globals. The application shell fills it in at
// start-up (global model, scene manager, content metrics, editor container); tests fill in
// their own. The framework never owns what it is given here.
class AppBindings {
 public:
  AppBindings() = delete;

  // The global model, on which the header sends "trigerd_back" and "trigerd_ok".
  static void setGlobalModel(framework::models::Model* model);
  static framework::models::Model* globalModel();

  // Sets the header title (the global model's `title`).
  static void setTitleFunction(std::function<void(const std::string&)> setTitle);
  static void setTitle(const std::string& title);

  static void setManager(std::weak_ptr<framework::scenes::SceneManager> manager);
  static std::shared_ptr<framework::scenes::SceneManager> manager();

  // Width of the content canvas (1080) and device width / 1080.
  static void setStageWidth(double width);
  static double stageWidth();
  static void setContentScale(double scale);
  static double contentScale();

  // The editor canvas container, whose space the dragged objects' fingers are measured in.
  static void setCustomContainer(std::weak_ptr<runtime::display::DisplayObject> container);
  static std::shared_ptr<runtime::display::DisplayObject> customContainer();

  // Shows the app's alert with the UI strings of the two ids; onClose runs when it is closed
  // (at once when no alert is bound, or when the alert drops the request).
  using AlertFunction =
      std::function<void(const std::string& titleId, const std::string& messageId, std::function<void()> onClose)>;
  static void setAlertFunction(AlertFunction alert);
  static bool hasAlert();
  static void showAlert(const std::string& titleId, const std::string& messageId, std::function<void()> onClose);

  // The HTTP client of the host, for image loads (unbound: the current host services').
  static void setHttpClient(std::weak_ptr<runtime::services::HttpClient> client);
  static std::shared_ptr<runtime::services::HttpClient> httpClient();

  // The device accelerometer (a desktop has one that reports nothing; unbound: the current
  // host services').
  static void setAccelerometer(std::weak_ptr<runtime::services::Accelerometer> accelerometer);
  static std::shared_ptr<runtime::services::Accelerometer> accelerometer();
};

}  // namespace vesk::core
