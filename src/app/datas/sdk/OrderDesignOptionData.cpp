/*
 * Holds the lens choice and prescription of an order line, writes them as JSON and keeps the
 * prescription in a storage file. The values live as texts; toObject passes them on as texts,
 * while toObjectForSdk turns flags and measurements into numbers. The lens price is not stored but
 * looked up in the current lens list at each conversion. Reading from storage replaces the
 * prescription fields, and saving merges them into what is stored.
 */
#include "app/datas/sdk/OrderDesignOptionData.h"

#include "app/datas/sdk/SdkValue.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/external/sdk/VeskSdkBindings.h"
#include "app/net/VeskStorage.h"
#include "app/net/VeskStorageType.h"

namespace vesk::datas::sdk {

namespace {
using Bindings = external::sdk::VeskSdkBindings;

// Prescriptions are personal data: the file is its owner's alone.
std::shared_ptr<net::VeskStorage> prescriptionStorage() {
  auto s = net::VeskStorage::getLocal(net::VeskStorageType::APPLICATIONE, OrderDesignOptionData::STORAGE_KEY);
  // Set here, before the handle is returned, so it is in place ahead of the reads and flushes made
  // by this class.
  s->ownerOnly = true;
  return s;
}
}

OrderDesignOptionData::OrderDesignOptionData() {
  // Made here for the record's whole life; without storage folders (a bare test) it waits
  // until first used.
  if (net::VeskStorage::getDirectoryByStorageType(net::VeskStorageType::APPLICATIONE))
    storage_ = prescriptionStorage();
}

std::string OrderDesignOptionData::lensOption() const {
  return lensOption_.empty() ? Bindings::defaultLensOption() : lensOption_;
}

long long OrderDesignOptionData::lensColorPrice() const {
  if (Bindings::isSunglassMode()) return 0;
  const Json list = Bindings::lensList();
  if (!list.is_array()) return -1;
  // Ids are compared as integers, so an entry id may be the number 3 or the text "3" and still
  // match the option "3".
  const long long wanted = SdkValue::integerOf(lensOption());
  for (const Json& entry : list) {
    if (!entry.is_object() || !entry.contains("id")) continue;
    const auto id = SdkValue::textOf(entry["id"]);
    if (!id || SdkValue::integerOf(*id) != wanted) continue;
    // A lensFlag other than "1" reads column "0".
    const char* column = lensFlag == "1" ? "1" : "0";
    // Each level is tested before it is indexed, as the list may be incomplete. A price of 1500.8
    // is cut to 1500, and one that cannot be read as a number gives 0, not -1.
    if (entry.contains("lensFlag") && entry["lensFlag"].is_object() && entry["lensFlag"].contains(column) &&
        entry["lensFlag"][column].is_object() && entry["lensFlag"][column].contains("price"))
      return static_cast<long long>(SdkValue::realOf(entry["lensFlag"][column]["price"]));
    // The first entry with the wanted id decides: without a price in the column the search ends
    // here, even if a later entry repeats the id.
    return -1;
  }
  return -1;
}

OrderDesignOptionData::Json OrderDesignOptionData::toObject() const {
  Json o = Json::object();
  o["giftFlag"] = giftFlag;
  o["lensFlag"] = lensFlag;
  o["lensOption"] = lensOption();
  o["lensColorPrice"] = lensColorPrice();
  o["power"] = power;
  o["focus"] = SdkValue::textOrNull(focus);
  o["leftSph"] = leftSph;
  o["leftCyl"] = leftCyl;
  o["leftPd"] = leftPd;
  o["rightSph"] = rightSph;
  o["rightCyl"] = rightCyl;
  o["rightPd"] = rightPd;
  // An axis that is empty has no key at all, whereas an empty sphere, cylinder or pd is still
  // written as "".
  if (!rightAxis.empty()) o["rightAxis"] = rightAxis;
  if (!leftAxis.empty()) o["leftAxis"] = leftAxis;
  return o;
}

OrderDesignOptionData::Json OrderDesignOptionData::toObjectForSdk() const {
  Json o = Json::object();
  o["giftFlag"] = SdkValue::integerOf(giftFlag);
  o["lensFlag"] = SdkValue::integerOf(lensFlag);
  o["lensOption"] = lensOption();
  o["lensColorPrice"] = lensColorPrice();
  o["power"] = SdkValue::integerOf(power);
  o["focus"] = SdkValue::textOrNull(focus);
  // "-1.25" goes out as -1.25 and "2.00" as 2; an empty text becomes 0.
  o["leftSph"] = SdkValue::numberOf(leftSph);
  o["leftCyl"] = SdkValue::numberOf(leftCyl);
  o["leftPd"] = SdkValue::numberOf(leftPd);
  o["rightSph"] = SdkValue::numberOf(rightSph);
  o["rightCyl"] = SdkValue::numberOf(rightCyl);
  o["rightPd"] = SdkValue::numberOf(rightPd);
  // Tested first because numberOf would turn an empty axis into 0, which could not be told from an
  // axis entered as 0.
  if (!rightAxis.empty()) o["rightAxis"] = SdkValue::numberOf(rightAxis);
  if (!leftAxis.empty()) o["leftAxis"] = SdkValue::numberOf(leftAxis);
  return o;
}

void OrderDesignOptionData::readLensPropertyFromStorage() {
  if (!storage_) storage_ = prescriptionStorage();
  storage_->readStorage();
  const Json& d = storage_->data;
  // A missing key and a stored null both give "", so values held in memory are overwritten even
  // when nothing is stored for them.
  auto text = [&d](const char* key) {
    return d.is_object() && d.contains(key) ? SdkValue::textOf(d[key]).value_or("") : std::string();
  };
  leftSph = text("leftSph");
  leftCyl = text("leftCyl");
  leftAxis = text("leftAxis");
  leftPd = text("leftPd");
  rightSph = text("rightSph");
  rightCyl = text("rightCyl");
  rightAxis = text("rightAxis");
  rightPd = text("rightPd");
  // After a read focus is set, if perhaps empty. That matters on the next save, where an empty
  // focus keeps the stored value but an unset one writes null.
  focus = text("focus");
}

void OrderDesignOptionData::saveLensPropertyToStorage() {
  if (!storage_) storage_ = prescriptionStorage();
  // Read before merging, since the values skipped below must keep what is already stored.
  if (!storage_->hasRead()) storage_->readStorage();
  if (!storage_->data.is_object()) storage_->data = Json::object();
  Json& d = storage_->data;
  const std::pair<const char*, const std::string*> values[] = {
      {"leftSph", &leftSph},   {"leftCyl", &leftCyl},   {"leftAxis", &leftAxis},   {"leftPd", &leftPd},
      {"rightSph", &rightSph}, {"rightCyl", &rightCyl}, {"rightAxis", &rightAxis}, {"rightPd", &rightPd},
  };
  // An empty field does not erase: with "-2.00" stored for leftSph and leftSph empty here, "-2.00"
  // stays.
  for (const auto& [key, value] : values)
    if (!value->empty()) d[key] = *value;
  // An unset focus is written as null; an empty one leaves the stored value.
  if (!focus)
    d["focus"] = nullptr;
  else if (!focus->empty())
    d["focus"] = *focus;
  storage_->flush();
  external::sdk::VeskSdk::shared()->sendUserFromStorage();
}

}  // namespace vesk::datas::sdk
