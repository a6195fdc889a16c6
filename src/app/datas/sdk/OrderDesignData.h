#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/datas/sdk/OrderDesignOptionData.h"

namespace vesk::datas::sdk {

// One design line of an order.
class OrderDesignData {
 public:
  using Json = nlohmann::ordered_json;

  std::optional<std::string> designImage1Url, designImage2Url;
  std::uint32_t count = 0, price = 0, tax = 0;
  std::uint32_t sunGlassFlag = 0;
  std::optional<std::string> boxSize, material;
  std::shared_ptr<OrderDesignOptionData> option = std::make_shared<OrderDesignOptionData>();

  const std::optional<std::string>& sku() const { return sku_; }
  // An empty value is refused with an error and the line keeps its value.
  void setSku(const std::string& value);
  const std::optional<std::string>& designId() const { return designId_; }
  void setDesignId(const std::string& value);

  Json toObject() const;
  Json toObjectForSdk() const;

 private:
  Json toObjectWith(Json option) const;

  std::optional<std::string> sku_, designId_;
};

}  // namespace vesk::datas::sdk
