/*
 * Reads a transform list in one left-to-right scan, building a matrix for each entry, then folds
 * the entries into a single matrix. Unreadable input ends in one throwing helper that quotes the
 * whole text, so no partial result gets out.
 */
#include "runtime/artwork/SvgTransform.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace runtime::artwork {

namespace {

[[noreturn]] void bad(std::string_view text) {
  throw std::invalid_argument("SvgTransform: cannot read transform \"" + std::string(text) + "\"");
}

}  // namespace

geom::Matrix SvgTransform::parse(std::string_view text) {
  std::vector<geom::Matrix> parts;
  const std::string s(text);
  std::size_t i = 0;
  // Commas count as spaces, so "translate(3,4)" and "translate(3 4)" read alike.
  auto skipSpace = [&] {
    while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ',')) ++i;
  };
  while (true) {
    skipSpace();
    if (i >= s.size()) break;
    std::size_t start = i;
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
    const std::string name = s.substr(start, i - start);
    skipSpace();
    // Text that starts with no letter, such as "5", leaves the name empty and fails here.
    if (i >= s.size() || s[i] != '(') bad(text);
    ++i;
    std::vector<double> args;
    while (true) {
      skipSpace();
      if (i >= s.size()) bad(text);
      if (s[i] == ')') {
        ++i;
        break;
      }
      char* end = nullptr;
      // strtod needs a terminated string, hence the copy in s. If end has not moved, there was no
      // number.
      const double v = std::strtod(s.c_str() + i, &end);
      if (end == s.c_str() + i) bad(text);
      args.push_back(v);
      i = static_cast<std::size_t>(end - s.c_str());
    }
    const double deg = std::numbers::pi / 180;
    geom::Matrix m;
    if (name == "matrix" && args.size() == 6) {
      m = geom::Matrix(args[0], args[1], args[2], args[3], args[4], args[5]);
    } else if (name == "translate" && (args.size() == 1 || args.size() == 2)) {
      m = geom::Matrix(1, 0, 0, 1, args[0], args.size() == 2 ? args[1] : 0);
    } else if (name == "scale" && (args.size() == 1 || args.size() == 2)) {
      m = geom::Matrix(args[0], 0, 0, args.size() == 2 ? args[1] : args[0], 0, 0);
    } else if (name == "rotate" && (args.size() == 1 || args.size() == 3)) {
      const double c = std::cos(args[0] * deg), sn = std::sin(args[0] * deg);
      m = geom::Matrix(c, sn, -sn, c, 0, 0);
      if (args.size() == 3) {
        // rotate(a, cx, cy) = translate(cx, cy) rotate(a) translate(-cx, -cy)
        geom::Matrix r(1, 0, 0, 1, -args[1], -args[2]);
        // Shift the centre to the origin, turn, shift back. With rotate(90, 10, 0) the point (10,
        // 0) goes to (0, 0), stays there and returns to (10, 0).
        r.concat(m);
        r.concat(geom::Matrix(1, 0, 0, 1, args[1], args[2]));
        m = r;
      }
    } else if (name == "skewX" && args.size() == 1) {
      m = geom::Matrix(1, 0, std::tan(args[0] * deg), 1, 0, 0);
    } else if (name == "skewY" && args.size() == 1) {
      m = geom::Matrix(1, std::tan(args[0] * deg), 0, 1, 0, 0);
    } else {
      bad(text);
    }
    parts.push_back(m);
  }
  // "A B" maps a point through B first, then A.
  geom::Matrix result;
  // For "translate(10) scale(2)" the scale is concatenated first, so x = 1 becomes 2 and then 12.
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) result.concat(*it);
  return result;
}

}  // namespace runtime::artwork
