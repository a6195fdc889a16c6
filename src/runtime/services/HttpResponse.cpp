/*
 * Scans the header list in stored order, comparing names with strcasecmp, and returns a copy of
 * the value.
 */
#include "runtime/services/HttpResponse.h"

#include <strings.h>

namespace runtime::services {

std::string HttpResponse::header(const std::string& name) const {
  for (const auto& [k, v] : headers) {
    if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
  }
  return "";
}

}  // namespace runtime::services
