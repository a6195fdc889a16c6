#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vesk::net {
class VeskStorage;
}

namespace vesk::datas::sdk {

// Lens and prescription options of an order line; the prescription values are also kept in
// the storage file "lensPropertys".
class OrderDesignOptionData {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr const char* STORAGE_KEY = "lensPropertys";

  std::string giftFlag = "0";
  std::string lensFlag = "0";
  std::string power = "1";
  std::optional<std::string> focus;
  std::string leftSph, leftCyl, leftAxis, leftPd, rightSph, rightCyl, rightAxis, rightPd;

  OrderDesignOptionData();

  // The chosen lens option, or the order model's default while none is chosen.
  std::string lensOption() const;
  void setLensOption(const std::string& value) { lensOption_ = value; }
  // The price of the chosen lens in the column of lensFlag: 0 in sunglass mode, -1 when the
  // lens list is absent or has no such option.
  long long lensColorPrice() const;

  Json toObject() const;
  Json toObjectForSdk() const;

  void readLensPropertyFromStorage();
  // Writes the non-empty prescription values into "lensPropertys", then sends the stored
  // profile to the service.
  void saveLensPropertyToStorage();

 private:
  std::string lensOption_;
  std::shared_ptr<net::VeskStorage> storage_;
};

}  // namespace vesk::datas::sdk
