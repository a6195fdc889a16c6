#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/datas/sdk/DestinationData.h"
#include "app/datas/sdk/OrderDesignData.h"

namespace vesk::datas::sdk {

// The order being assembled: always exactly one design line.
class OrderData {
 public:
  using Json = nlohmann::ordered_json;

  std::optional<std::string> orderId;
  std::uint32_t totalPrice = 0, totalTax = 0, postage = 0, commission = 0, totalPriceIncludingTax = 0;
  std::shared_ptr<DestinationData> destination = std::make_shared<DestinationData>();
  std::optional<std::string> payment;
  std::optional<std::string> convenienceStore;

  OrderData();

  std::shared_ptr<OrderDesignData> getDesignAt(std::size_t index) const;
  // Only index 0, and only a line with its sku and designId; anything else is refused with
  // an error and the order keeps its line.
  void setDesignAt(std::shared_ptr<OrderDesignData> data, std::size_t index);

  Json toObject() const;
  Json toObjectForSdk() const;

 private:
  Json toObjectWith(bool forSdk) const;

  std::vector<std::shared_ptr<OrderDesignData>> designs_;
};

}  // namespace vesk::datas::sdk
