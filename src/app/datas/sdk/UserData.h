#pragma once

#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/datas/sdk/DestinationData.h"
#include "app/datas/sdk/UserOptionData.h"

namespace vesk::datas::sdk {

// The customer profile, kept in the storage file "userdata" under initObj.user.
class UserData {
 public:
  using Json = nlohmann::ordered_json;
  using Field = std::string UserData::*;

  static constexpr const char* STORAGE_KEY = "userdata";
  static constexpr const char* SEX_M = "01";
  static constexpr const char* SEX_L = "02";

  std::string lastName, firstName, lastKanaName, firstKanaName;
  std::string sex = SEX_M;
  std::string birthyear = "1980";
  std::string birthmonth = "01", birthday = "01";
  std::string zipCode1, zipCode2, province, locality, tel1, tel2, tel3, mail;
  std::shared_ptr<UserOptionData> option;
  std::string createdAt, updateAt;

  // The sixteen profile keys in their order.
  static const std::array<std::pair<const char*, Field>, 16>& fields();

  // {user: {the sixteen texts}}.
  Json toObject() const;
  // Copies the keys that name a field, makes option from key "option", skips the rest.
  // Logs each key, never its value.
  void fromObject(const Json& obj);
  std::shared_ptr<DestinationData> createDestinationData() const;

  void readFromStorage();
  // Writes the profile into "userdata", then sends the stored profile to the service.
  void saveToStorage();

  // Forgets the run's shared storage object (tests starting a new run).
  static void resetSharedStorage();
};

}  // namespace vesk::datas::sdk
