#pragma once

#include <string>

namespace runtime::services {

// Opens an address in the system browser, outside the app.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Returns false (and opens nothing) for an address that is not http, https or mailto.
  virtual bool open(const std::string& url) = 0;

  // Only web and mail addresses leave the app: a page must not be able to start local files
  // or other programs' URI handlers.
  static bool allowed(const std::string& url);
};

}  // namespace runtime::services
