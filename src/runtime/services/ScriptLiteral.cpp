/*
 * Builds script text from arbitrary bytes. quote() walks the input one decoded UTF-8 sequence at a
 * time and escapes by code point, and call() puts such a literal behind a checked function name.
 * Decoding first is what keeps malformed bytes out of the result.
 */
#include "runtime/services/ScriptLiteral.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace runtime::services {

namespace {

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 when it is not valid UTF-8.
std::size_t sequence(std::string_view s, std::size_t i, std::uint32_t& cp) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  std::size_t n;
  std::uint32_t min;
  if (c < 0x80) {
    cp = c;
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    n = 2, cp = c & 0x1F, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, cp = c & 0x0F, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, cp = c & 0x07, min = 0x10000;
  } else {
    // A continuation byte with no lead before it, or a byte from F8 up, cannot start a sequence.
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // min catches overlong forms: C0 AF decodes to 0x2F, below 0x80, and is refused. Surrogates and
  // values past U+10FFFF are refused too.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

void hex4(std::string& out, std::uint32_t v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(v));
  out += buf;
}

// Accepts ASCII names joined by dots, such as app.show. start is true where a name must begin, so
// "a..b", "a.", ".a" and "a.1b" all fail.
bool identifierPath(std::string_view f) {
  if (f.empty()) return false;
  bool start = true;
  for (char c : f) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
    bool digit = c >= '0' && c <= '9';
    if (c == '.') {
      if (start) return false;
      start = true;
    } else if (letter || (digit && !start)) {
      start = false;
    } else {
      return false;
    }
  }
  return !start;
}

}  // namespace

std::string ScriptLiteral::quote(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    std::uint32_t cp = 0;
    std::size_t n = sequence(s, i, cp);
    if (n == 0) {
      out += "\\uFFFD";
      // Skips just the one bad byte, so a valid character right after a broken lead byte is still
      // read.
      ++i;
      continue;
    }
    switch (cp) {
      case '"': out += "\\\""; break;
      case '\'': out += "\\'"; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '<': out += "\\u003C"; break;
      case '>': out += "\\u003E"; break;
      case 0x2028:
      case 0x2029: hex4(out, cp); break;
      default:
        if (cp < 0x20 || cp == 0x7F) {
          hex4(out, cp);
        } else {
          // Copies the original bytes of the whole sequence, so other non-ASCII text stays as
          // UTF-8.
          out.append(s.substr(i, n));
        }
    }
    i += n;
  }
  out += '"';
  return out;
}

std::string ScriptLiteral::call(std::string_view function, std::string_view argument) {
  // The function is the app's own name of a page function, never outside text.
  if (!identifierPath(function)) {
    throw std::invalid_argument("ScriptLiteral::call: not a function name: " + std::string(function));
  }
  std::string out(function);
  out += '(';
  out += quote(argument);
  out += ");";
  return out;
}

}  // namespace runtime::services
