#pragma once

#include <cstdint>
#include <string>

#include "service/Json.h"
#include "service/fixtures/Fixtures.h"

namespace service::ops {

// Prices of the fixture price list: tax per line (fraction cut), postage free from a total,
// a commission per payment code.
class Pricing {
 public:
  explicit Pricing(const fixtures::Fixtures& fixtures) : prices_(fixtures.prices()) {}

  std::int64_t tax(std::int64_t amount) const;
  std::int64_t postage(std::int64_t totalPrice) const;
  // The commission of a payment code; an unknown code refuses the request; "" costs nothing.
  std::int64_t commission(const std::string& payment) const;
  bool knownPayment(const std::string& payment) const;
  std::int64_t giftPrice() const { return prices_.value("giftPrice", 0); }

  // Fills the money values of a stored order record from its lines' unit prices and counts.
  void total(Json& order, const std::string& payment) const;

 private:
  const Json& prices_;
};

}  // namespace service::ops
