/*
 * Converts between UTF-8 and code points with GLib, one character per step.
 */
#include "runtime/text/Utf8.h"

#include <glib.h>

namespace runtime::text {

std::u32string Utf8::decode(std::string_view utf8) {
  std::u32string out;
  const char* p = utf8.data();
  const char* end = p + utf8.size();
  while (p < end) {
    const gunichar c = g_utf8_get_char_validated(p, end - p);
    // GLib returns -1 for an invalid sequence and -2 for an incomplete one; moving one byte on
    // lets decoding resume at the next valid character.
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
      ++p;
      continue;
    }
    out.push_back(c);
    p = g_utf8_next_char(p);
  }
  return out;
}

std::string Utf8::encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  char buf[8];
  for (char32_t c : text) {
    const int n = g_unichar_to_utf8(c, buf);
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

}  // namespace runtime::text
