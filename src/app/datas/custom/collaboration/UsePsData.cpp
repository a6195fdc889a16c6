/*
 * Keeps ordered id lists per place and writes them in three JSON shapes, two of which it can read
 * back. Edits addressed by part find their lists through listsOf. toJson and fromJson walk the
 * whole kKeyedLists table, while toObject and fromObject use its first five entries for the
 * patterns, so reading and writing share the same keys. toSdkObject turns the data around, from
 * ids per place to places per id.
 */
#include "app/datas/custom/collaboration/UsePsData.h"

#include <algorithm>
#include <sstream>

#include "app/framework/utils/Error.h"
#include "app/models/custom/EditPart.h"
#include "runtime/core/Log.h"

namespace vesk::datas::custom::collaboration {

namespace {

using Json = UsePsData::Json;
using EditPart = models::custom::EditPart;

Json array(const UsePsData::Ids& ids) {
  Json a = Json::array();
  for (const auto& id : ids) a.push_back(id);
  return a;
}

// The object check is needed because fromObject passes on whatever sits under its key. ["a", 5,
// "b"] gives a and b.
UsePsData::Ids idsOf(const Json& object, const char* key) {
  UsePsData::Ids ids;
  if (!object.is_object()) return ids;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_array()) return ids;
  for (const auto& v : *it)
    if (v.is_string()) ids.push_back(v.get<std::string>());
  return ids;
}

// The ids a and b give "a,b", and an empty list gives empty text. Ids must not contain a comma,
// since split cuts at each one.
std::string joined(const UsePsData::Ids& ids) {
  std::string out;
  for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + ids[i];
  return out;
}

// Reverse of joined: "a,b,a" gives three ids in that order, the repeat included. An absent key or
// a value that is not text gives no ids, which empties the list being read.
UsePsData::Ids split(const Json& object, const char* key) {
  UsePsData::Ids ids;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return ids;
  const std::string text = it->get<std::string>();
  if (text.empty()) return ids;
  std::stringstream in(text);
  for (std::string id; std::getline(in, id, ',');) ids.push_back(id);
  return ids;
}

}  // namespace

// The order matters: toObject and fromObject take indices 0 to 4 as the patterns. stampLens must
// stay behind them, and a further pattern list would go before it with both loop bounds raised.
const std::array<std::pair<const char*, UsePsData::Ids UsePsData::*>, 6> UsePsData::kKeyedLists{{
    {"patternInnerLeft", &UsePsData::_patternInnerLeft},
    {"patternInnerRight", &UsePsData::_patternInnerRight},
    {"patternOuterLeft", &UsePsData::_patternOuterLeft},
    {"patternOuterRight", &UsePsData::_patternOuterRight},
    {"patternLens", &UsePsData::_patternLens},
    {"stampLens", &UsePsData::_stampLens},
}};

// The pointers lead into this object and are valid only while it lives. An unknown part gives an
// empty vector, so the callers' loops do nothing.
std::vector<UsePsData::Ids*> UsePsData::listsOf(const std::string& editPart) {
  if (editPart == EditPart::INNER_LEFT) return {&_patternInnerLeft};
  if (editPart == EditPart::INNER_RIGHT) return {&_patternInnerRight};
  if (editPart == EditPart::OUTER_LEFT) return {&_patternOuterLeft};
  if (editPart == EditPart::OUTER_RIGHT) return {&_patternOuterRight};
  if (editPart == EditPart::INNER_BOTH) return {&_patternInnerLeft, &_patternInnerRight};
  if (editPart == EditPart::OUTER_BOTH) return {&_patternOuterLeft, &_patternOuterRight};
  return {};
}

void UsePsData::logLengths(const std::string& operation, const std::string& editPart, const std::string& id) const {
  runtime::core::Log::debug(operation + " " + editPart + " " + id + " innerLeft:" +
                            std::to_string(_patternInnerLeft.size()) + " innerRight:" +
                            std::to_string(_patternInnerRight.size()) + " outerLeft:" +
                            std::to_string(_patternOuterLeft.size()) + " outerRight:" +
                            std::to_string(_patternOuterRight.size()));
}

void UsePsData::addCollaborationPattern(const std::string& editPart, const std::string& patternId) {
  if (patternId.empty()) throw framework::utils::Error();
  // A "both" part puts the id into two lists, so removing once with the same part takes both
  // copies off again.
  for (auto* list : listsOf(editPart)) list->push_back(patternId);
  logLengths("addCollaborationPattern", editPart, patternId);
}

void UsePsData::removeLastCollaborationPattern(const std::string& editPart) {
  std::string removed;
  // Each list is popped on its own. With a, b on the inner left and a on the inner right,
  // "inner_both" leaves a on the left and nothing on the right, and the log names a, the last id
  // popped.
  for (auto* list : listsOf(editPart)) {
    if (list->empty()) continue;
    removed = list->back();
    list->pop_back();
  }
  logLengths("removeLastCollaborationPattern", editPart, removed);
}

void UsePsData::addCollaborationStampForSunglass(const std::string& stampId) {
  if (stampId.empty()) throw framework::utils::Error();
  _stampLens.push_back(stampId);
}

void UsePsData::addCollaborationPatternForSunglass(const std::string& patternId) {
  if (patternId.empty()) throw framework::utils::Error();
  _patternLens.push_back(patternId);
}

// Assigning a fresh object empties all lists, including one added to the class later.
void UsePsData::clear() { *this = UsePsData(); }

bool UsePsData::hasPattern() const {
  return !(_patternInnerLeft.empty() && _patternInnerRight.empty() && _patternOuterLeft.empty() &&
           _patternOuterRight.empty() && _patternLens.empty());
}

bool UsePsData::hasStamp() const {
  return !(_stampInnerLeft.empty() && _stampInnerRight.empty() && _stampOuterLeft.empty() &&
           _stampOuterRight.empty() && _stampLens.empty());
}

UsePsData::Json UsePsData::toObject() const {
  Json patterns = Json::object();
  // The table holds pointers to members, so this->* picks this object's own list for each key.
  for (std::size_t i = 0; i < 5; ++i) patterns[kKeyedLists[i].first] = array(this->*kKeyedLists[i].second);
  Json stamps = Json::object();
  stamps["stampInnerLeft"] = array(_stampInnerLeft);
  stamps["stampInnerRight"] = array(_stampInnerRight);
  stamps["stampOuterLeft"] = array(_stampOuterLeft);
  stamps["stampOuterRight"] = array(_stampOuterRight);
  stamps["stampLens"] = array(_stampLens);
  Json object = Json::object();
  object["patterns"] = patterns;
  object["stamps"] = stamps;
  return object;
}

// {"patterns": {"patternLens": ["x"]}} sets the lens patterns to x, empties the other four pattern
// lists and leaves the stamps alone.
void UsePsData::fromObject(const Json& object) {
  if (!object.is_object()) return;
  if (const auto it = object.find("patterns"); it != object.end())
    for (std::size_t i = 0; i < 5; ++i) this->*kKeyedLists[i].second = idsOf(*it, kKeyedLists[i].first);
  if (const auto it = object.find("stamps"); it != object.end()) _stampLens = idsOf(*it, "stampLens");
}

// An id laid twice on the inner left and once as a lens stamp gives ["1stLeft", "Lens"]: how often
// it was used is not passed on.
UsePsData::Json UsePsData::toSdkObject() const {
  Json out = Json::object();
  const std::pair<const Ids*, const char*> places[] = {{&_patternInnerLeft, "1stLeft"},
                                                       {&_patternInnerRight, "1stRight"},
                                                       {&_patternOuterLeft, "2ndLeft"},
                                                       {&_patternOuterRight, "2ndRight"},
                                                       {&_stampLens, "Lens"}};
  for (const auto& [list, code] : places) {
    for (const auto& id : *list) {
      // Indexing inserts null for an id met for the first time; the next line turns that into an
      // array before it is searched.
      auto& codes = out[id];
      if (codes.is_null()) codes = Json::array();
      if (std::find(codes.begin(), codes.end(), Json(code)) == codes.end()) codes.push_back(code);
    }
  }
  return out;
}

std::string UsePsData::toJson() const {
  Json object = Json::object();
  for (const auto& [key, list] : kKeyedLists) object[key] = joined(this->*list);
  return object.dump();
}

void UsePsData::fromJson(const std::string& json) {
  // With exceptions switched off, malformed text gives a discarded value, which is no object, so
  // the lists stay as they were. A valid object replaces all six.
  const Json object = Json::parse(json, nullptr, false);
  if (!object.is_object()) return;
  for (const auto& [key, list] : kKeyedLists) this->*list = split(object, key);
}

}  // namespace vesk::datas::custom::collaboration
