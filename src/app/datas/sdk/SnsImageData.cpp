/*
 * Stores two image addresses and checks the members, as the parameters have been moved from.
 */
#include "app/datas/sdk/SnsImageData.h"

#include "app/framework/utils/Error.h"

namespace vesk::datas::sdk {

SnsImageData::SnsImageData(std::string urlA, std::string urlB) : urlA_(std::move(urlA)), urlB_(std::move(urlB)) {
  if (urlA_.empty() || urlB_.empty()) throw framework::utils::Error();
}

}  // namespace vesk::datas::sdk
