#pragma once

#include <string>
#include <vector>

#include "runtime/services/LinkOpener.h"

namespace runtime::services {

// Keeps the addresses it was asked to open; opens nothing.
class RecordingLinkOpener : public LinkOpener {
 public:
  bool open(const std::string& url) override {
    if (!allowed(url)) {
      refused_.push_back(url);
      return false;
    }
    opened_.push_back(url);
    return true;
  }
  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }

 private:
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
};

}  // namespace runtime::services
