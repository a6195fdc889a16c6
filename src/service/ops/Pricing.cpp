/*
 * Works out an order's amounts in whole integers from the price table: total fills in each line,
 * then adds tax, postage and the commission of the payment.
 */
#include "service/ops/Pricing.h"

#include <cmath>

#include "service/Request.h"

namespace service::ops {

std::int64_t Pricing::tax(std::int64_t amount) const {
  // Whole percent points keep the sum exact: 8 % of 4320 is 345.6 -> 345.
  const auto percent = static_cast<std::int64_t>(std::llround(prices_.value("taxRate", 0.0) * 100));
  return amount * percent / 100;
}

std::int64_t Pricing::postage(std::int64_t totalPrice) const {
  // A missing or zero threshold turns free postage off; otherwise reaching it exactly is enough.
  const std::int64_t freeFrom = prices_.value("freePostageFrom", std::int64_t{0});
  if (freeFrom > 0 && totalPrice >= freeFrom) return 0;
  return prices_.value("postage", std::int64_t{0});
}

bool Pricing::knownPayment(const std::string& payment) const {
  return prices_.contains("commissions") && prices_["commissions"].contains(payment);
}

std::int64_t Pricing::commission(const std::string& payment) const {
  // No payment chosen yet costs nothing, unlike an unknown one, which is refused.
  if (payment.empty()) return 0;
  if (!knownPayment(payment)) Request::refuse("支払い方法 " + payment + " は扱っていません。");
  return prices_["commissions"][payment].get<std::int64_t>();
}

void Pricing::total(Json& order, const std::string& payment) const {
  std::int64_t totalPrice = 0, totalTax = 0;
  for (Json& line : order["designs"]) {
    const std::int64_t unit = line["price"].get<std::int64_t>();
    const std::int64_t count = line["count"].get<std::int64_t>();
    const std::int64_t amount = unit * count;
    line["totalPrice"] = amount;
    // Tax is rounded down for each line and not on the sum: at 8 %, two lines of 99 give 7 + 7 =
    // 14, while 198 at once would give 15.
    line["tax"] = tax(amount);
    totalPrice += amount;
    totalTax += line["tax"].get<std::int64_t>();
  }
  const std::int64_t post = postage(totalPrice);
  const std::int64_t fee = commission(payment);
  order["totalPrice"] = totalPrice;
  order["totalTax"] = totalTax;
  order["postage"] = post;
  order["commission"] = fee;
  order["totalPriceIncludingTax"] = totalPrice + totalTax + post + fee;
}

}  // namespace service::ops
