#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "service/OrderServiceExtension.h"

namespace vesk::customorder::ane {

// The app's handle on a native extension. It listens to the extension's status events and
// dispatches each on itself as a CallbackEvent whose type is the event's code (the callback id).
class ExtensionContext : public runtime::events::EventDispatcher {
 public:
  // Gives the extension for an identifier and context type, or null when there is none. The
  // host sets it before the app starts (the embedded order service in this build).
  using Provider = std::function<std::shared_ptr<service::OrderServiceExtension>(
      const std::string& extensionId, const std::optional<std::string>& contextType)>;

  static void setProvider(Provider provider);
  static bool hasProvider();
  // Null when no provider is set or it has no such extension.
  static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId,
                                                                  const std::optional<std::string>& contextType);

  explicit ExtensionContext(std::shared_ptr<service::OrderServiceExtension> extension);
  ~ExtensionContext() override;

  std::optional<std::string> call(const std::string& functionName, const std::optional<std::string>& request,
                                  const std::optional<std::string>& callbackId);
  // Stops listening to the extension.
  void dispose();

 private:
  void onStatus(const service::StatusEvent& event);

  std::shared_ptr<service::OrderServiceExtension> extension_;
  service::OrderServiceExtension::StatusListener statusListener_;
};

}  // namespace vesk::customorder::ane
