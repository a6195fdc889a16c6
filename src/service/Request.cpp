/*
 * Reads typed fields out of a JSON request and throws a BadRequest ServiceError when one is
 * missing or has the wrong type. The readers share find(), which treats an explicit null as a
 * missing field. object() and array() return references into the request, which must outlive them.
 */
#include "service/Request.h"

#include <cmath>

#include "service/ResultCode.h"
#include "service/ServiceError.h"

namespace service {

namespace {

const Json* find(const Json& parent, const std::string& key) {
  // A call without a request arrives as null, so its fields are reported as missing.
  if (!parent.is_object()) return nullptr;
  auto it = parent.find(key);
  if (it == parent.end() || it->is_null()) return nullptr;
  return &*it;
}

}  // namespace

// Does not return, which is why callers may use the pointer right after their check and end
// without a return statement.
void Request::refuse(const std::string& message) { throw ServiceError(ResultCode::BadRequest, message); }

bool Request::has(const Json& parent, const std::string& key) { return find(parent, key) != nullptr; }

const Json& Request::object(const Json& parent, const std::string& key) {
  const Json* v = find(parent, key);
  if (!v) refuse("リクエストに " + key + " がありません。");
  if (!v->is_object()) refuse("リクエストの " + key + " がオブジェクトではありません。");
  return *v;
}

std::string Request::text(const Json& parent, const std::string& key) {
  const Json* v = find(parent, key);
  if (!v) refuse("リクエストに " + key + " がありません。");
  std::string out;
  if (v->is_string()) {
    out = v->get<std::string>();
  } else if (v->is_number_integer()) {
    // Ids sent as numbers are accepted: 42 becomes "42", while 4.2 is refused.
    out = std::to_string(v->get<std::int64_t>());
  } else {
    refuse("リクエストの " + key + " が文字列ではありません。");
  }
  if (out.empty()) refuse("リクエストの " + key + " が空です。");
  return out;
}

std::string Request::textOr(const Json& parent, const std::string& key, const std::string& fallback) {
  const Json* v = find(parent, key);
  // The fallback covers a missing or null field only; an empty string is returned as it is, unlike
  // in text(), and another type is refused.
  if (!v) return fallback;
  if (v->is_string()) return v->get<std::string>();
  if (v->is_number_integer()) return std::to_string(v->get<std::int64_t>());
  refuse("リクエストの " + key + " が文字列ではありません。");
}

std::int64_t Request::integer(const Json& parent, const std::string& key) {
  const Json* v = find(parent, key);
  if (!v) refuse("リクエストに " + key + " がありません。");
  if (v->is_number_integer()) return v->get<std::int64_t>();
  if (v->is_number_float()) {
    double d = v->get<double>();
    // The fraction is cut off toward zero: 3.9 gives 3 and -3.9 gives -3.
    if (std::isfinite(d)) return static_cast<std::int64_t>(d);
  }
  if (v->is_string()) {
    const std::string s = v->get<std::string>();
    try {
      std::size_t used = 0;
      std::int64_t n = std::stoll(s, &used);
      // The whole text must be a number: "12" gives 12, but "12abc" uses two characters of five
      // and falls through to the refusal, as does text on which stoll throws.
      if (used == s.size()) return n;
    } catch (const std::exception&) {
    }
  }
  refuse("リクエストの " + key + " が数値ではありません。");
}

std::int64_t Request::integerOr(const Json& parent, const std::string& key, std::int64_t fallback) {
  // A field that is present but not numeric is still refused, not replaced by the fallback.
  return has(parent, key) ? integer(parent, key) : fallback;
}

const Json& Request::array(const Json& parent, const std::string& key) {
  const Json* v = find(parent, key);
  if (!v) refuse("リクエストに " + key + " がありません。");
  if (!v->is_array()) refuse("リクエストの " + key + " が配列ではありません。");
  return *v;
}

std::vector<std::string> Request::texts(const Json& parent, const std::string& key) {
  std::vector<std::string> out;
  // An empty array gives an empty list, and empty strings are kept as elements; one element of
  // another type refuses the whole request.
  for (const Json& e : array(parent, key)) {
    if (e.is_string()) {
      out.push_back(e.get<std::string>());
    } else if (e.is_number_integer()) {
      out.push_back(std::to_string(e.get<std::int64_t>()));
    } else {
      refuse("リクエストの " + key + " に文字列でない要素があります。");
    }
  }
  return out;
}

}  // namespace service
