/*
 * Holds the customer's profile, converts it to and from JSON and keeps it in a storage file shared
 * by all instances. A table of keys and member pointers drives both directions. saveToStorage
 * nests the profile under "initObj" and "user", and readFromStorage unpacks that same shape. The
 * storage handle is made on first use and stays until resetSharedStorage drops it.
 */
#include "app/datas/sdk/UserData.h"

#include "app/customorder/ane/LogMask.h"
#include "app/datas/sdk/SdkValue.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/net/VeskStorage.h"
#include "app/net/VeskStorageType.h"
#include "runtime/core/Log.h"

namespace vesk::datas::sdk {

namespace {
// Returned by reference so that storage() can fill the one handle and resetSharedStorage can empty
// it.
std::shared_ptr<net::VeskStorage>& sharedStorage() {
  static std::shared_ptr<net::VeskStorage> s;
  return s;
}

// The reference is not to be kept across resetSharedStorage, which may destroy the object behind
// it.
net::VeskStorage& storage() {
  if (!sharedStorage()) {
    sharedStorage() = net::VeskStorage::getLocal(net::VeskStorageType::APPLICATIONE, UserData::STORAGE_KEY);
    sharedStorage()->ownerOnly = true;
  }
  return *sharedStorage();
}
}  // namespace

// Only these rows are written by toObject; fromObject also accepts "option", "createdAt" and
// "updateAt", which it handles outside the table.
const std::array<std::pair<const char*, UserData::Field>, 16>& UserData::fields() {
  static const std::array<std::pair<const char*, Field>, 16> f = {{
      {"lastName", &UserData::lastName},         {"firstName", &UserData::firstName},
      {"lastKanaName", &UserData::lastKanaName}, {"firstKanaName", &UserData::firstKanaName},
      {"sex", &UserData::sex},                   {"birthyear", &UserData::birthyear},
      {"birthmonth", &UserData::birthmonth},     {"birthday", &UserData::birthday},
      {"zipCode1", &UserData::zipCode1},         {"zipCode2", &UserData::zipCode2},
      {"province", &UserData::province},         {"locality", &UserData::locality},
      {"tel1", &UserData::tel1},                 {"tel2", &UserData::tel2},
      {"tel3", &UserData::tel3},                 {"mail", &UserData::mail},
  }};
  return f;
}

UserData::Json UserData::toObject() const {
  Json user = Json::object();
  for (const auto& [key, field] : fields()) user[key] = this->*field;
  // The doubled braces make an object with the single key "user", not an array.
  return Json{{"user", user}};
}

void UserData::fromObject(const Json& obj) {
  if (!obj.is_object()) return;
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    const std::string& key = it.key();
    if (key == "option") {
      // The option record is replaced as a whole, not merged.
      option = std::make_shared<UserOptionData>(*it);
      continue;
    }
    // Stays null for a key that is not known, which is then logged and passed over.
    Field field = nullptr;
    for (const auto& [name, f] : fields())
      if (key == name) field = f;
    if (key == "createdAt") field = &UserData::createdAt;
    if (key == "updateAt") field = &UserData::updateAt;
    if (field) {
      // A null is stored as an empty text. Keys absent from obj are not visited, so their fields
      // keep their values.
      this->*field = SdkValue::textOf(*it).value_or("");
      // The value is personal data: the line names the key only.
      runtime::core::Log::debug(std::string("有効なプロパティ＞") + key + ":" + customorder::ane::LogMask::MASK);
    } else {
      runtime::core::Log::debug(std::string("無効なプロパティ＞") + key);
    }
  }
}

std::shared_ptr<DestinationData> UserData::createDestinationData() const {
  auto d = std::make_shared<DestinationData>();
  // Works because the profile keys are also keys of the address table. notes has no counterpart
  // here and stays unset, and an empty profile text becomes null when the address is written.
  d->fromObject(toObject()["user"]);
  return d;
}

void UserData::readFromStorage() {
  auto& s = storage();
  s.readStorage();
  runtime::core::Log::debug("ストレージから読み込んだデータ");
  // Each level is tested before it is indexed; without a stored profile the fields stay as they
  // are.
  if (s.data.is_object() && s.data.contains("initObj") && s.data["initObj"].is_object() &&
      s.data["initObj"].contains("user"))
    fromObject(s.data["initObj"]["user"]);
}

void UserData::saveToStorage() {
  auto& s = storage();
  // Read first, so that only "initObj" is replaced below and other stored keys are carried along.
  if (!s.hasRead()) s.readStorage();
  if (!s.data.is_object()) s.data = Json::object();
  s.data["initObj"] = toObject();
  // Flushed ahead of the send, which works from the stored profile.
  s.flush();
  external::sdk::VeskSdk::shared()->sendUserFromStorage();
}

// The next storage() call makes a new handle and sets ownerOnly on it again.
void UserData::resetSharedStorage() { sharedStorage().reset(); }

}  // namespace vesk::datas::sdk
