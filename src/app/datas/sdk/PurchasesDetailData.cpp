/*
 * Turns one purchase with its design images into JSON, texts as they stand and amounts through
 * PriceValue, so 980.0 goes out as 980. Unset fields are written too, as "" or 0. The keys come
 * out in the order of the assignments, because ordered_json keeps insertion order.
 */
#include "app/datas/sdk/PurchasesDetailData.h"

#include "app/datas/sdk/PriceValue.h"

namespace vesk::datas::sdk {

nlohmann::ordered_json PurchasesDetailData::toObject() const {
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  o["purchaseId"] = purchaseId;
  o["orderId"] = orderId;
  o["sku"] = sku;
  o["productName"] = productName;
  o["designName"] = designName;
  o["designImage1Url"] = designImage1Url;
  o["designImage2Url"] = designImage2Url;
  o["designImage3Url"] = designImage3Url;
  o["designImage4Url"] = designImage4Url;
  o["designImage5Url"] = designImage5Url;
  o["designImage6Url"] = designImage6Url;
  o["designImage7Url"] = designImage7Url;
  o["count"] = PriceValue::of(count);
  o["price"] = PriceValue::of(price);
  o["tax"] = PriceValue::of(tax);
  o["orderAt"] = orderAt;
  o["orderNo"] = orderNo;
  o["totalPrice"] = PriceValue::of(totalPrice);
  o["totalTax"] = PriceValue::of(totalTax);
  o["postage"] = PriceValue::of(postage);
  o["totalPriceIncludingTax"] = PriceValue::of(totalPriceIncludingTax);
  o["commission"] = PriceValue::of(commission);
  return o;
}

}  // namespace vesk::datas::sdk
