#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "service/Json.h"
#include "service/store/Statement.h"

namespace service::ops {

// Page requests of the lists: limit and an opaque next key ("<prefix><sequence>": the
// following page holds the rows below that sequence number).
class Paging {
 public:
  Paging(const Json& request, std::int64_t defaultLimit, std::int64_t maxLimit, std::string prefix);
  std::int64_t limit() const { return limit_; }
  // The upper bound (exclusive) of the sequence numbers of this page.
  std::int64_t below() const { return below_; }
  std::string keyFor(std::int64_t sequence) const { return prefix_ + std::to_string(sequence); }

  // Runs a page query (?1 = below(), ?2 = one row past the limit, sequence number in column 1),
  // makes an entry of each row of this page and answers with the list under `listKey`, with the
  // next key when more rows follow.
  Json reply(store::Statement& query, const char* listKey,
             const std::function<Json(store::Statement&)>& entry) const;

 private:
  std::int64_t limit_;
  std::int64_t below_;
  std::string prefix_;
};

}  // namespace service::ops
