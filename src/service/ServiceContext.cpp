/*
 * Gives the operations time stamps, new ids and publication window checks, based on the shared
 * clock and database.
 */
#include "service/ServiceContext.h"

#include "service/IsoTime.h"

namespace service {

std::string ServiceContext::nowText() const { return IsoTime::format(IsoTime::fromClock(now())); }

std::string ServiceContext::newId(const std::string& sequence, const std::string& prefix) {
  std::string n = std::to_string(db.nextNumber(sequence));
  // Number 42 becomes "00000042"; one of nine digits is kept whole.
  if (n.size() < 8) n.insert(0, 8 - n.size(), '0');
  return prefix + n;
}

bool ServiceContext::inWindow(const std::string& start, const std::string& end) const {
  const auto s = IsoTime::parse(start);
  const auto e = IsoTime::parse(end);
  if (!s || !e) return false;
  const auto t = IsoTime::fromClock(now());
  // Both ends are excluded, so a time equal to start or end is outside.
  return *s < t && t < *e;
}

}  // namespace service
