#include "runtime/text/TextRestrict.h"

#include "runtime/text/Utf8.h"

namespace runtime::text {

TextRestrict::TextRestrict(std::string_view pattern) {
  const std::u32string s = Utf8::decode(pattern);
  restricted_ = !s.empty();
  bool exclude = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c == U'^') {
      if (i == 0) startsWithExclude_ = true;
      exclude = !exclude;
      continue;
    }
    if (c == U'\\' && i + 1 < s.size()) c = s[++i];
    // A range: c - d, where d may itself be escaped.
    if (i + 2 < s.size() && s[i + 1] == U'-') {
      std::size_t j = i + 2;
      char32_t d = s[j];
      if (d == U'\\' && j + 1 < s.size()) d = s[++j];
      if (c <= d) rules_.push_back({c, d, exclude});
      i = j;
      continue;
    }
    rules_.push_back({c, c, exclude});
  }
}

bool TextRestrict::admits(char32_t c) const {
  if (!restricted_) return true;
  // Rules apply in order; a pattern that begins by excluding admits everything else.
  bool ok = startsWithExclude_;
  for (const Rule& r : rules_) {
    if (c >= r.from && c <= r.to) ok = !r.exclude;
  }
  return ok;
}

std::string TextRestrict::filter(std::string_view utf8) const {
  std::u32string out;
  for (char32_t c : Utf8::decode(utf8))
    if (admits(c)) out.push_back(c);
  return Utf8::encode(out);
}

}  // namespace runtime::text
