#include "service/ops/Paging.h"

#include <limits>

#include "service/Request.h"

namespace service::ops {

Paging::Paging(const Json& request, std::int64_t defaultLimit, std::int64_t maxLimit, std::string prefix)
    : limit_(defaultLimit), below_(std::numeric_limits<std::int64_t>::max()), prefix_(std::move(prefix)) {
  if (request.is_object()) {
    limit_ = Request::integerOr(request, "limit", defaultLimit);
    if (limit_ < 1) Request::refuse("limit は 1 以上です。");
    if (limit_ > maxLimit) limit_ = maxLimit;
    const std::string key = Request::textOr(request, "nextKey", "");
    if (!key.empty()) {
      bool ok = key.rfind(prefix_, 0) == 0 && key.size() > prefix_.size() && key.size() < prefix_.size() + 19;
      for (std::size_t i = prefix_.size(); ok && i < key.size(); ++i) ok = key[i] >= '0' && key[i] <= '9';
      if (!ok) Request::refuse("nextKey が正しくありません。");
      below_ = std::stoll(key.substr(prefix_.size()));
    }
  }
}

}  // namespace service::ops
