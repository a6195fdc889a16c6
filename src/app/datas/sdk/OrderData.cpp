/*
 * Keeps the design line and the totals of an order and turns them into JSON. The constructor fills
 * slot 0 and setDesignAt can only replace it with a checked line, so designs_ is never empty and
 * holds no null. Both public converters go through toObjectWith and differ only in how the design
 * line is written.
 */
#include "app/datas/sdk/OrderData.h"

#include "app/datas/sdk/SdkValue.h"
#include "app/framework/utils/Error.h"

namespace vesk::datas::sdk {

OrderData::OrderData() : designs_{std::make_shared<OrderDesignData>()} {}

std::shared_ptr<OrderDesignData> OrderData::getDesignAt(std::size_t index) const {
  return index < designs_.size() ? designs_[index] : nullptr;
}

void OrderData::setDesignAt(std::shared_ptr<OrderDesignData> data, std::size_t index) {
  // The checks come before the slot is touched, so a throw leaves the order as it was.
  if (index != 0 || !data || !data->sku() || data->sku()->empty() || !data->designId() || data->designId()->empty())
    throw framework::utils::Error();
  designs_[0] = std::move(data);
}

OrderData::Json OrderData::toObjectWith(bool forSdk) const {
  Json o = Json::object();
  o["orderId"] = SdkValue::textOrNull(orderId);
  Json lines = Json::array();
  for (const auto& d : designs_) lines.push_back(forSdk ? d->toObjectForSdk() : d->toObject());
  o["designs"] = lines;
  o["totalPrice"] = totalPrice;
  o["totalTax"] = totalTax;
  o["postage"] = postage;
  o["commission"] = commission;
  o["totalPriceIncludingTax"] = totalPriceIncludingTax;
  // The pointer is public and can be reset by a caller, hence the null test.
  o["destination"] = destination ? destination->toObject() : Json();
  o["payment"] = SdkValue::textOrNull(payment);
  o["convenienceStore"] = SdkValue::textOrNull(convenienceStore);
  return o;
}

OrderData::Json OrderData::toObject() const { return toObjectWith(false); }
OrderData::Json OrderData::toObjectForSdk() const { return toObjectWith(true); }

}  // namespace vesk::datas::sdk
