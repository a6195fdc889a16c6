/*
 * Holds the saved-design records of the list and answers share questions from the JSON files in a
 * design's folder. The two file helpers turn a missing file, broken JSON or a wrongly typed field
 * into an empty result, and each caller decides what empty means: isShareable() refuses,
 * readDesign() keeps its defaults. With the default lookup, isShareable() sees just the sets the
 * collaboration model already holds, so whenShareCheckable() has to call back first.
 */
#include "app/models/mypage/MypageModel.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/Vesk.h"
#include "app/datas/custom/CustomData.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/social/SocialModel.h"
#include "app/utils/RowRecycler.h"

namespace vesk::models::mypage {

namespace {

std::optional<nlohmann::ordered_json> readObject(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off, so broken JSON comes back as a discarded value. An
  // array or a bare number at the top level is rejected as well, since the callers look up keys.
  auto value = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

std::string textOf(const nlohmann::ordered_json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

MypageModel::~MypageModel() { clear(); }

void MypageModel::setDataList(std::vector<Record> list) { _dataList = std::move(list); }

// Compares pointers, not contents, so an equal copy of the record does not match. The record is
// not disposed here.
bool MypageModel::removeData(const Record& record) {
  for (auto it = _dataList.rbegin(); it != _dataList.rend(); ++it) {
    if (*it != record) continue;
    // base() of a reverse iterator points one element past the one it refers to, hence the step
    // forward first. For a match at index 2 of three records, it.base() is end(), while
    // next(it).base() is index 2.
    _dataList.erase(std::next(it).base());
    return true;
  }
  return false;
}

void MypageModel::clear() {
  position = 0;
  for (auto& record : _dataList)
    if (record) record->dispose();
  _dataList = {};
}

void MypageModel::releaseFarFrom(long first) const {
  const long n = static_cast<long>(_dataList.size());
  for (long j = 0; j < n; ++j) {
    if (utils::RowRecycler::isNear(j, first, ITEM_MAX, KEEP_LOADED)) continue;
    const auto& record = _dataList[static_cast<std::size_t>(j)];
    if (record->isLoaded || record->isLoading) record->unload();
  }
}

std::optional<MypageModel::SetState> MypageModel::collaborationSet(const std::string& psGroupId) {
  const auto& collaboration = Vesk::model().collaboration();
  // The id is checked before the set is fetched, so an unknown id ends as nullopt and is never
  // dereferenced.
  if (!collaboration || !collaboration->hasPsGroupDataById(psGroupId)) return std::nullopt;
  const auto set = collaboration->getPsGroupDataById(psGroupId);
  return SetState{set->enabled(), set->shareEnabled()};
}

bool MypageModel::isShareable(const std::filesystem::path& folder, const SetLookup& lookup) {
  const auto file = folder / "collaboration.json";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  const auto object = readObject(file);
  // The file exists, so the design uses a set; if that set cannot be identified, its terms cannot
  // be checked and sharing is refused.
  if (!object) return false;
  const std::string id = textOf(*object, "psGroupId");
  if (id.empty() || !lookup) return false;
  const auto set = lookup(id);
  return set && set->enabled && set->shareEnabled;
}

void MypageModel::whenShareCheckable(const std::filesystem::path& folder, std::function<void()> ready) {
  const auto use = readObject(folder / "collaboration.json");
  const std::string id = use ? textOf(*use, "psGroupId") : std::string();
  auto collaboration = Vesk::model().collaboration();
  // With no collaboration model there is nothing to wait for: ready() runs at once, and the
  // default lookup then finds no set. In these cases ready() runs before this method returns, so
  // the caller must have its state prepared.
  if (id.empty() || !collaboration || collaboration->hasPsGroupDataById(id)) {
    ready();
    return;
  }
  // The response is ignored, because the share check afterwards asks the model itself. A set still
  // absent then means a refusal.
  auto listed = [ready](const nlohmann::ordered_json&) { ready(); };
  if (readDesign(folder).type == datas::custom::GlassesFrame::TYPE_SUNGLASS)
    collaboration->loadPgGroupListForSunglass(listed);
  else
    collaboration->loadPgGroupList(listed);
}

MypageModel::Design MypageModel::readDesign(const std::filesystem::path& folder) {
  Design design;
  if (auto object = readObject(folder / "glasses.json")) {
    // An empty or non-string type keeps the default "normal", whereas sku is simply left empty.
    if (const std::string type = textOf(*object, "type"); !type.empty()) design.type = type;
    design.sku = textOf(*object, "sku");
  }
  return design;
}

void MypageModel::fillShare(social::SocialModel& social, const std::filesystem::path& folder) {
  // The paths below are built for either frame type without testing that the files exist, so a
  // reader of the sharing model has to expect absent ones.
  const Design design = readDesign(folder);
  social.mode = design.type;
  social.shareLensPath = (folder / "sunglass_lens.png").string();
  social.shareOuterLeftPath = (folder / "outer_left.png").string();
  social.shareOuterRightPath = (folder / "outer_right.png").string();
  social.shareInnerLeftPath = (folder / "inner_left.png").string();
  social.shareInnerRightPath = (folder / "inner_right.png").string();
  social.sharePreviewPathA = (folder / "preview_01.png").string();
  social.sharePreviewPathB = (folder / "preview_02.png").string();
  social.shareTexturePath = (folder / "texture.png").string();
  social.sku = design.sku;
  social.shareType = social::SocialModel::SHARE_TYPE_MY_DESIGN;
  // Its own set's mark, not the one of the design being edited.
  const auto use = readObject(folder / "collaboration.json");
  // Assigned even when there is no set, so that the id of an earlier share does not linger.
  social.sharePsGroupId = use ? textOf(*use, "psGroupId") : std::string();
}

}  // namespace vesk::models::mypage
