/*
 * Judges an address by its scheme and by whether anything follows it.
 */
#include "runtime/services/LinkOpener.h"

#include <algorithm>
#include <cctype>

namespace runtime::services {

bool LinkOpener::allowed(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (scheme == "mailto") return colon + 1 < url.size();
  if (scheme != "http" && scheme != "https") return false;
  // A host must follow.
  return url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
}

}  // namespace runtime::services
