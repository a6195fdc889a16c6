/*
 * Turns a price quote into JSON, with the order id as text and the amounts passed through
 * PriceValue, so 1200.0 goes out as 1200 and 99.5 stays 99.5.
 */
#include "app/datas/sdk/PriceData.h"

#include "app/datas/sdk/PriceValue.h"

namespace vesk::datas::sdk {

namespace {
nlohmann::ordered_json amount(double v) { return PriceValue::of(v); }
}  // namespace

nlohmann::ordered_json PriceData::toObject() const {
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  o["orderId"] = orderId_;
  o["totalPrice"] = amount(totalPrice_);
  o["totalTax"] = amount(totalTax_);
  o["postage"] = amount(postage_);
  o["commission"] = amount(commission_);
  o["totalPriceIncludingTax"] = amount(totalPriceIncludingTax_);
  return o;
}

}  // namespace vesk::datas::sdk
