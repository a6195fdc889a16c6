#pragma once

#include <nlohmann/json.hpp>

namespace service {

// Requests and replies keep key order, as the pages and the app read them.
using Json = nlohmann::ordered_json;

}  // namespace service
