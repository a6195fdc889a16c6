/*
 * Turns one purchase history row into JSON, texts as they stand and amounts through PriceValue, so
 * a count of 2.0 goes out as 2. No key is skipped: an unfilled text appears as "" and an unfilled
 * amount as 0. designName and designId stay in the record only.
 */
#include "app/datas/sdk/PurchasesData.h"

#include "app/datas/sdk/PriceValue.h"

namespace vesk::datas::sdk {

nlohmann::ordered_json PurchasesData::toObject() const {
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  o["purchaseId"] = purchaseId;
  o["orderNo"] = orderNo;
  o["sku"] = sku;
  o["productName"] = productName;
  o["designImage1Url"] = designImage1Url;
  o["designImage2Url"] = designImage2Url;
  o["count"] = PriceValue::of(count);
  o["price"] = PriceValue::of(price);
  o["tax"] = PriceValue::of(tax);
  o["totalPrice"] = PriceValue::of(totalPrice);
  o["totalTax"] = PriceValue::of(totalTax);
  o["postage"] = PriceValue::of(postage);
  o["commission"] = PriceValue::of(commission);
  // What the customer paid, which the history shows.
  o["totalPriceIncludingTax"] = PriceValue::of(totalPriceIncludingTax);
  o["createdAt"] = createdAt;
  o["updateAt"] = updateAt;
  o["orderAt"] = orderAt;
  return o;
}

}  // namespace vesk::datas::sdk
