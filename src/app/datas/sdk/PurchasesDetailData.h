/*
 * Holds one purchase with up to seven design image addresses as public fields, with a converter to
 * JSON.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace vesk::datas::sdk {

// One purchase in detail.
class PurchasesDetailData {
 public:
  std::string purchaseId, orderId, sku, productName, designName, designImage1Url, designImage2Url, designImage3Url,
      designImage4Url, designImage5Url, designImage6Url, designImage7Url, orderAt, orderNo;
  // These start at 0, so an amount that was never filled in looks the same as a real 0.
  double count = 0, price = 0, tax = 0, totalPriceIncludingTax = 0, totalPrice = 0, totalTax = 0, postage = 0,
         commission = 0;

  nlohmann::ordered_json toObject() const;
};

}  // namespace vesk::datas::sdk
