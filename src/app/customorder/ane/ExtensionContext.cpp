/*
 * Wraps one extension and turns its status events into CallbackEvents, so that listeners added
 * under a callback id hear the replies to their own calls. The host's provider supplies the
 * extension, createExtensionContext() wraps it, and the context listens from construction until
 * dispose().
 */
#include "app/customorder/ane/ExtensionContext.h"

#include <stdexcept>

#include "app/customorder/ane/CallbackEvent.h"
#include "runtime/core/Log.h"

namespace vesk::customorder::ane {

namespace {
ExtensionContext::Provider& provider() {
  static ExtensionContext::Provider p;
  return p;
}
}  // namespace

void ExtensionContext::setProvider(Provider p) { provider() = std::move(p); }

bool ExtensionContext::hasProvider() { return static_cast<bool>(provider()); }

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(
    const std::string& extensionId, const std::optional<std::string>& contextType) {
  if (!provider()) return nullptr;
  auto extension = provider()(extensionId, contextType);
  if (!extension) return nullptr;
  return std::make_shared<ExtensionContext>(std::move(extension));
}

ExtensionContext::ExtensionContext(std::shared_ptr<service::OrderServiceExtension> extension)
    : extension_(std::move(extension)) {
  if (!extension_) throw std::invalid_argument("ExtensionContext: extension is null");
  // Removed again in dispose(), so the extension never calls into a context that is gone.
  statusListener_ = std::make_shared<std::function<void(const service::StatusEvent&)>>(
      [this](const service::StatusEvent& e) { onStatus(e); });
  extension_->addStatusListener(statusListener_);
}

ExtensionContext::~ExtensionContext() { dispose(); }

// May be called more than once, as the destructor calls it again: the reset pointer makes the
// second call do nothing. The extension itself is kept, so call() still reaches it, but its
// replies are no longer heard here.
void ExtensionContext::dispose() {
  if (extension_ && statusListener_) extension_->removeStatusListener(statusListener_);
  statusListener_.reset();
}

std::optional<std::string> ExtensionContext::call(const std::string& functionName,
                                                  const std::optional<std::string>& request,
                                                  const std::optional<std::string>& callbackId) {
  return extension_->call(functionName, request, callbackId);
}

void ExtensionContext::onStatus(const service::StatusEvent& event) {
  // The code becomes the event type, so a status with code "getModels1" reaches just the listeners
  // added under "getModels1"; the level travels as the response text.
  CallbackEvent callback(event.code, false, false, event.level);
  // A reply is an entry from outside: a fault in a handler is logged and ends there.
  try {
    dispatchEvent(callback);
  } catch (const std::exception& e) {
    runtime::core::Log::error(std::string("[SDK] callback failed: ") + e.what());
  }
}

}  // namespace vesk::customorder::ane
