#pragma once

#include <cmath>

#include <nlohmann/json.hpp>

namespace vesk::datas::sdk {

// A real amount as JSON: whole amounts as integers, as the service sends them.
struct PriceValue {
  static nlohmann::ordered_json of(double v) {
    if (std::floor(v) == v && std::fabs(v) < 9e15) return static_cast<long long>(v);
    return v;
  }
};

}  // namespace vesk::datas::sdk
