#include "app/core/AppBindings.h"

#include "runtime/services/Accelerometer.h"
#include "runtime/services/HttpClient.h"
#include "runtime/services/HostServices.h"

namespace vesk::core {

namespace {
struct Bindings {
  framework::models::Model* globalModel = nullptr;
  std::function<void(const std::string&)> setTitle;
  std::weak_ptr<framework::scenes::SceneManager> manager;
  double stageWidth = 1080;
  double contentScale = 1;
  std::weak_ptr<runtime::display::DisplayObject> customContainer;
  AppBindings::AlertFunction alert;
  std::weak_ptr<runtime::services::HttpClient> http;
  std::weak_ptr<runtime::services::Accelerometer> accelerometer;
};

Bindings& bindings() {
  static Bindings b;
  return b;
}
}  // namespace

void AppBindings::setGlobalModel(framework::models::Model* model) { bindings().globalModel = model; }
framework::models::Model* AppBindings::globalModel() { return bindings().globalModel; }

void AppBindings::setTitleFunction(std::function<void(const std::string&)> setTitle) {
  bindings().setTitle = std::move(setTitle);
}
void AppBindings::setTitle(const std::string& title) {
  if (bindings().setTitle) bindings().setTitle(title);
}

void AppBindings::setManager(std::weak_ptr<framework::scenes::SceneManager> manager) {
  bindings().manager = std::move(manager);
}
std::shared_ptr<framework::scenes::SceneManager> AppBindings::manager() { return bindings().manager.lock(); }

void AppBindings::setStageWidth(double width) { bindings().stageWidth = width; }
double AppBindings::stageWidth() { return bindings().stageWidth; }
void AppBindings::setContentScale(double scale) { bindings().contentScale = scale; }
double AppBindings::contentScale() { return bindings().contentScale; }

void AppBindings::setCustomContainer(std::weak_ptr<runtime::display::DisplayObject> container) {
  bindings().customContainer = std::move(container);
}
std::shared_ptr<runtime::display::DisplayObject> AppBindings::customContainer() {
  return bindings().customContainer.lock();
}

void AppBindings::setAlertFunction(AlertFunction alert) { bindings().alert = std::move(alert); }
bool AppBindings::hasAlert() { return static_cast<bool>(bindings().alert); }
void AppBindings::showAlert(const std::string& titleId, const std::string& messageId, std::function<void()> onClose) {
  auto alert = bindings().alert;
  if (!alert) {
    if (onClose) onClose();
    return;
  }
  alert(titleId, messageId, std::move(onClose));
}

void AppBindings::setHttpClient(std::weak_ptr<runtime::services::HttpClient> client) {
  bindings().http = std::move(client);
}
std::shared_ptr<runtime::services::HttpClient> AppBindings::httpClient() {
  if (auto client = bindings().http.lock()) return client;
  // Unbound: the host's own client, as the app runs it.
  if (runtime::services::HostServices::hasCurrent()) return runtime::services::HostServices::current().http;
  return nullptr;
}

void AppBindings::setAccelerometer(std::weak_ptr<runtime::services::Accelerometer> accelerometer) {
  bindings().accelerometer = std::move(accelerometer);
}
std::shared_ptr<runtime::services::Accelerometer> AppBindings::accelerometer() {
  if (auto device = bindings().accelerometer.lock()) return device;
  if (runtime::services::HostServices::hasCurrent()) return runtime::services::HostServices::current().accelerometer;
  return nullptr;
}

}  // namespace vesk::core
