/*
 * Cuts a list query into pages that walk down by sequence number: the constructor turns limit and
 * nextKey into bounds, and reply runs the query and hands out the key for the next page.
 */
#include "service/ops/Paging.h"

#include <limits>

#include "service/Reply.h"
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
      // The prefix must be followed by 1 to 18 digits; 18 always fit in 64 bits, so the conversion
      // below cannot overflow.
      bool ok = key.rfind(prefix_, 0) == 0 && key.size() > prefix_.size() && key.size() < prefix_.size() + 19;
      for (std::size_t i = prefix_.size(); ok && i < key.size(); ++i) ok = key[i] >= '0' && key[i] <= '9';
      if (!ok) Request::refuse("nextKey が正しくありません。");
      below_ = std::stoll(key.substr(prefix_.size()));
    }
  }
}

Json Paging::reply(store::Statement& query, const char* listKey,
                   const std::function<Json(store::Statement&)>& entry) const {
  query.bind(1, below_).bind(2, limit_ + 1);
  Json list = Json::array();
  std::int64_t lastSeq = 0;
  bool more = false;
  while (query.step()) {
    // The extra row only shows that more follow: with a limit of 5, a sixth row sets the flag and
    // the key names the fifth.
    if (static_cast<std::int64_t>(list.size()) == limit_) {
      more = true;
      break;
    }
    list.push_back(entry(query));
    lastSeq = query.integer(1);
  }
  Json out = Reply::success();
  if (more) out["nextKey"] = keyFor(lastSeq);
  out[listKey] = list;
  return out;
}

}  // namespace service::ops
