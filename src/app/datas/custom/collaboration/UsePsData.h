#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace vesk::datas::custom::collaboration {

// The pattern and stamp ids a design uses, per place on the frame, in the order they were laid
// (an id may repeat). Written into the design folder and sent with an order.
class UsePsData {
 public:
  using Json = nlohmann::ordered_json;
  using Ids = std::vector<std::string>;

  // Appends to the list(s) of the part ("inner_both": inner left then inner right, likewise
  // "outer_both"); another part records nothing. An empty id throws before anything is recorded.
  void addCollaborationPattern(const std::string& editPart, const std::string& patternId);
  // Drops the last id of the part's list(s); an empty list stays empty.
  void removeLastCollaborationPattern(const std::string& editPart);
  void addCollaborationStampForSunglass(const std::string& stampId);
  void addCollaborationPatternForSunglass(const std::string& patternId);
  void clear();

  bool hasPattern() const;
  bool hasStamp() const;
  bool has() const { return hasPattern() || hasStamp(); }

  // {patterns: {patternInnerLeft ... patternLens}, stamps: {stampInnerLeft ... stampLens}}.
  Json toObject() const;
  // Replaces the five pattern lists when "patterns" is present and the lens stamp list when
  // "stamps" is present; the temple stamp lists stay. A missing or non-array list reads
  // empty and ids that are not text are dropped.
  void fromObject(const Json& object);
  // {id: [place codes]} over the four temple pattern lists and the lens stamp list.
  Json toSdkObject() const;
  // The six filled lists, each joined with ",".
  std::string toJson() const;
  void fromJson(const std::string& json);

  const Ids& patternInnerLeft() const { return _patternInnerLeft; }
  const Ids& patternInnerRight() const { return _patternInnerRight; }
  const Ids& patternOuterLeft() const { return _patternOuterLeft; }
  const Ids& patternOuterRight() const { return _patternOuterRight; }
  const Ids& patternLens() const { return _patternLens; }
  const Ids& stampLens() const { return _stampLens; }

 private:
  std::vector<Ids*> listsOf(const std::string& editPart);
  // The five pattern lists, then the lens stamp list, with their keys.
  static const std::array<std::pair<const char*, Ids UsePsData::*>, 6> kKeyedLists;
  void logLengths(const std::string& operation, const std::string& editPart, const std::string& id) const;

  Ids _patternInnerLeft, _patternInnerRight, _patternOuterLeft, _patternOuterRight, _patternLens;
  Ids _stampInnerLeft, _stampInnerRight, _stampOuterLeft, _stampOuterRight, _stampLens;
};

}  // namespace vesk::datas::custom::collaboration
