/*
 * Serves collaboration sets, patterns, stamps and placement rules out of the fixture data without
 * writing anything. registerInto maps the operations onto three shared handlers and passes the
 * JSON keys that tell the eyeglass form from the sunglass form. findSet and published are separate
 * from these handlers and let other code look up a single set and test its publication window.
 */
#include "service/ops/CollaborationOperations.h"

#include <set>

#include "service/IsoTime.h"
#include "service/Reply.h"
#include "service/Request.h"

namespace service::ops {

void CollaborationOperations::registerInto(OperationTable& table) {
  using K = OperationTable::Kind;
  table.addSingle("getPsGroups", K::Async, [this](const Json& r) { return sets(r, "01", "psGroups"); });
  table.addSingle("getSunglassesPsGroups", K::Async,
                  [this](const Json& r) { return sets(r, "02", "sunglassesPsGroups"); });
  table.addSingle("getPatterns", K::Async,
                  [this](const Json& r) { return items(r, "patternIds", "patternId", "patterns", "patterns"); });
  table.addSingle("getSunglassesPatterns", K::Async, [this](const Json& r) {
    return items(r, "patternIds", "patternId", "sunglassesPatterns", "sunglassesPatterns");
  });
  table.addSingle("getStamps", K::Async,
                  [this](const Json& r) { return items(r, "stampIds", "stampId", "stamps", "stamps"); });
  table.addSingle("getSunglassesStamps", K::Async, [this](const Json& r) {
    return items(r, "stampIds", "stampId", "sunglassesStamps", "sunglassesStamps");
  });
  table.addSingle("getPatternStampValidations", K::Async, [this](const Json&) { return validations("validations"); });
  table.addSingle("getSunglassesPatternStampValidations", K::Async,
                  [this](const Json&) { return validations("sunglassesValidations"); });
}

// The result points at the list element itself, not at a copy, so it is valid only while the
// collaboration data stays in place. The first set with the id wins; an absent list or id gives
// null.
const Json* CollaborationOperations::findSet(const std::string& listKey, const std::string& psGroupId) const {
  const Json& c = ctx_.fixtures.collaboration();
  if (!c.contains(listKey)) return nullptr;
  for (const Json& s : c[listKey])
    if (s.value("psGroupId", "") == psGroupId) return &s;
  return nullptr;
}

bool CollaborationOperations::published(const Json& set) const {
  const auto start = IsoTime::parse(set.value("publicStaDate", ""));
  const auto end = IsoTime::parse(set.value("publicEndDate", ""));
  // A set with a missing or unreadable date counts as unpublished, not as open-ended.
  if (!start || !end) return false;
  const auto now = IsoTime::fromClock(ctx_.now());
  return *start < now && now < *end;
}

Json CollaborationOperations::sets(const Json& request, const std::string& contentType, const std::string& listKey) {
  const std::string type = Request::text(request, "contentType");
  // Each operation takes just its own content type, "01" for getPsGroups and "02" for
  // getSunglassesPsGroups; the other one is refused.
  if (type != contentType) Request::refuse("contentType は \"" + contentType + "\" です。");
  const auto limit = Request::integerOr(request, "limit", 9999);
  if (limit < 1) Request::refuse("limit は 1 以上です。");
  Json list = Json::array();
  for (const Json& s : ctx_.fixtures.collaboration().value(listKey, Json::array())) {
    // Tested before the insert, so a limit of 1 returns one set. Sets come in fixture order, and
    // the publication window is not applied here.
    if (static_cast<std::int64_t>(list.size()) >= limit) break;
    list.push_back(s);
  }
  Json reply = Reply::success();
  reply[listKey] = list;
  return reply;
}

// The result follows the fixture order, not the order of the ids. Ids "3", "1", "3" give items 1
// and 3 once each if the fixtures list them so, and an unknown id is ignored without an error.
Json CollaborationOperations::items(const Json& request, const std::string& idsKey, const std::string& idKey,
                                    const std::string& fixtureKey, const std::string& replyKey) {
  const auto ids = Request::texts(request, idsKey);
  const std::set<std::string> wanted(ids.begin(), ids.end());
  Json list = Json::array();
  for (const Json& item : ctx_.fixtures.collaboration().value(fixtureKey, Json::array()))
    if (wanted.count(item.value(idKey, ""))) list.push_back(item);
  Json reply = Reply::success();
  reply[replyKey] = list;
  return reply;
}

// The same key names the fixture list and the reply field; a list absent from the fixtures is
// answered as an empty array.
Json CollaborationOperations::validations(const std::string& key) {
  Json reply = Reply::success();
  reply[key] = ctx_.fixtures.collaboration().value(key, Json::array());
  return reply;
}

}  // namespace service::ops
