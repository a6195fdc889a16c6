#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/StatusEvent.h"

namespace service {

// The order-service extension as the app sees it: one call entry and status events.
// call() answers synchronously with JSON text (or nothing); an operation given a callback id
// answers later with status events whose code is that id, delivered from the main loop and
// never inside call(). The app is written only against this interface.
class OrderServiceExtension {
 public:
  // A listener is identified by its pointer: add and remove the same shared callable.
  using StatusListener = std::shared_ptr<std::function<void(const StatusEvent&)>>;

  virtual ~OrderServiceExtension() = default;

  virtual std::optional<std::string> call(const std::string& name,
                                          const std::optional<std::string>& request,
                                          const std::optional<std::string>& callbackId) = 0;

  // Adding a listener twice has no effect; removing an unknown one is ignored.
  virtual void addStatusListener(const StatusListener& listener) = 0;
  virtual void removeStatusListener(const StatusListener& listener) = 0;
  virtual bool hasStatusListener(const StatusListener& listener) const = 0;
};

}  // namespace service
