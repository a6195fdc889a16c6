/*
 * Holds one order line and writes it as JSON. toObject and toObjectForSdk each pick a form of the
 * lens options, or null when option is unset, and hand it to toObjectWith, which writes the shared
 * fields once for both.
 */
#include "app/datas/sdk/OrderDesignData.h"

#include "app/datas/sdk/SdkValue.h"
#include "app/framework/utils/Error.h"

namespace vesk::datas::sdk {

void OrderDesignData::setSku(const std::string& value) {
  // Thrown before the assignment, so an id once set cannot become empty again.
  if (value.empty()) throw framework::utils::Error();
  sku_ = value;
}

void OrderDesignData::setDesignId(const std::string& value) {
  if (value.empty()) throw framework::utils::Error();
  designId_ = value;
}

OrderDesignData::Json OrderDesignData::toObjectWith(Json optionObject) const {
  Json o = Json::object();
  o["sku"] = SdkValue::textOrNull(sku_);
  o["designId"] = SdkValue::textOrNull(designId_);
  o["designImage1Url"] = SdkValue::textOrNull(designImage1Url);
  o["designImage2Url"] = SdkValue::textOrNull(designImage2Url);
  o["count"] = count;
  o["price"] = price;
  o["boxSize"] = SdkValue::textOrNull(boxSize);
  o["material"] = SdkValue::textOrNull(material);
  o["option"] = std::move(optionObject);
  // At 0 the key is left out altogether, not sent as 0.
  if (sunGlassFlag != 0) o["sunGlassFlag"] = sunGlassFlag;
  return o;
}

OrderDesignData::Json OrderDesignData::toObject() const { return toObjectWith(option ? option->toObject() : Json()); }

OrderDesignData::Json OrderDesignData::toObjectForSdk() const {
  return toObjectWith(option ? option->toObjectForSdk() : Json());
}

}  // namespace vesk::datas::sdk
