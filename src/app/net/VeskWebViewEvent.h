#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "runtime/events/Event.h"

namespace vesk::net {

// What a local page told the app ("ready", "data"), or where the web view went.
class VeskWebViewEvent : public runtime::events::Event {
 public:
  static constexpr const char* READY = "ready";
  static constexpr const char* DATA = "data";
  static constexpr const char* UPDATE_LOCATION = "update_location";

  VeskWebViewEvent(std::string type, nlohmann::ordered_json data, std::string location = "")
      : Event(std::move(type)), _data(std::move(data)), _location(std::move(location)) {}

  // The `data` object of the page's message (null for location updates).
  const nlohmann::ordered_json& data() const { return _data; }
  const std::string& location() const { return _location; }

 private:
  nlohmann::ordered_json _data;
  std::string _location;
};

}  // namespace vesk::net
