/*
 * Cuts text to its last path segment, then filters it bytewise.
 */
#include "app/net/PlainFileName.h"

namespace vesk::net {

std::string PlainFileName::of(const std::string& text) {
  const auto slash = text.find_last_of("/\\");
  const std::string last = slash == std::string::npos ? text : text.substr(slash + 1);
  std::string out;
  // Unsigned, so UTF-8 bytes above 0x7F don't test as below 0x20.
  for (unsigned char c : last) {
    if (c < 0x20 || c == 0x7F) continue;
    if (out.empty() && c == '.') continue;
    out.push_back(static_cast<char>(c));
  }
  // Both "a/" and ".." arrive here empty.
  return out.empty() ? "_" : out;
}

}  // namespace vesk::net
