/*
 * Carries a price quote whose values are set by the constructor and read through getters, with a
 * converter to JSON.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace vesk::datas::sdk {

// A price quote of an order; read only.
class PriceData {
 public:
  // The five doubles stand side by side, so the compiler accepts them in a wrong order; the totals
  // are taken as given and not checked against each other.
  PriceData(std::string orderId, double totalPrice, double totalTax, double postage, double commission,
            double totalPriceIncludingTax)
      : orderId_(std::move(orderId)),
        totalPrice_(totalPrice),
        totalTax_(totalTax),
        postage_(postage),
        commission_(commission),
        totalPriceIncludingTax_(totalPriceIncludingTax) {}

  const std::string& orderId() const { return orderId_; }
  double totalPrice() const { return totalPrice_; }
  double totalTax() const { return totalTax_; }
  double postage() const { return postage_; }
  double commission() const { return commission_; }
  double totalPriceIncludingTax() const { return totalPriceIncludingTax_; }

  nlohmann::ordered_json toObject() const;

 private:
  std::string orderId_;
  double totalPrice_, totalTax_, postage_, commission_, totalPriceIncludingTax_;
};

}  // namespace vesk::datas::sdk
