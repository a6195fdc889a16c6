/*
 * Holds one purchase history row as public fields, with a converter to JSON.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace vesk::datas::sdk {

// One row of the purchase history.
class PurchasesData {
 public:
  std::string sku, productName, designName, designImage1Url, designImage2Url, createdAt, updateAt, purchaseId, orderNo,
      designId, orderAt;
  // Doubles keep a fractional amount whole until PriceValue decides its JSON form.
  double count = 0, price = 0, tax = 0, totalPrice = 0, totalTax = 0, postage = 0, commission = 0,
         totalPriceIncludingTax = 0;

  nlohmann::ordered_json toObject() const;
};

}  // namespace vesk::datas::sdk
