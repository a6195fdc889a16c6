#pragma once

#include <string>
#include <utility>

namespace runtime::services {

// A navigation about to happen. A handler that calls cancel() stops it.
class LocationChanging {
 public:
  explicit LocationChanging(std::string location) : location_(std::move(location)) {}
  const std::string& location() const { return location_; }
  void cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }

 private:
  std::string location_;
  bool cancelled_ = false;
};

}  // namespace runtime::services
