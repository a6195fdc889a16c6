#pragma once

#include <optional>
#include <string>

#include "runtime/events/Event.h"

namespace vesk::customorder::ane {

// An asynchronous reply of the order-service extension: the type is the callback id the call
// was given, the response the reply's JSON text (none for an empty reply).
class CallbackEvent final : public runtime::events::Event {
 public:
  CallbackEvent(std::string type, bool bubbles, bool cancelable, std::optional<std::string> responseString)
      : Event(std::move(type), bubbles, cancelable), responseString_(std::move(responseString)) {}

  const std::optional<std::string>& getResponseString() const { return responseString_; }

 private:
  std::optional<std::string> responseString_;
};

}  // namespace vesk::customorder::ane
