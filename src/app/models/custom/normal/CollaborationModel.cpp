/*
 * Loads the collaboration pattern sets and their validation rules through the SDK and holds the
 * current choice: a temporary set, a selected set and the patterns used from it. Set lists are
 * fetched anew on each load, while the rules are fetched once per mode and then reused. Replies
 * reach the model through a weak pointer and are dropped if it is gone. clear() forgets the choice
 * but keeps the list and the rules.
 */
#include "app/models/custom/normal/CollaborationModel.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/net/VeskWebView.h"

namespace vesk::models::custom::normal {

namespace {

// Any mode string other than this one is treated as temple mode.
constexpr const char* kSunglass = "sunglass";

// "resultCode" as an integer; a missing code reads 0, an unreadable one as a failure.
bool succeeded(const nlohmann::ordered_json& reply) {
  if (!reply.is_object()) return false;
  const auto it = reply.find("resultCode");
  if (it == reply.end()) return true;
  if (it->is_number_integer() || it->is_number_unsigned()) return it->get<long long>() == 0;
  if (it->is_number_float()) return static_cast<long long>(it->get<double>()) == 0;
  if (it->is_string()) {
    try {
      std::size_t used = 0;
      const long long code = std::stoll(it->get<std::string>(), &used);
      // The whole string must be a number: "0" succeeds, but "0x" fails because only one of its
      // two characters is read. Text that std::stoll rejects throws and ends up as a failure.
      return used == it->get<std::string>().size() && code == 0;
    } catch (const std::exception&) {
    }
  }
  return false;
}

}  // namespace

CollaborationModel::CollaborationModel() { clear(); }

CollaborationModel::~CollaborationModel() = default;

void CollaborationModel::loadPgGroupList(std::function<void(const Json&)> callback) {
  loadList(false, std::move(callback));
}

void CollaborationModel::loadPgGroupListForSunglass(std::function<void(const Json&)> callback) {
  loadList(true, std::move(callback));
}

void CollaborationModel::loadList(bool sunglass, std::function<void(const Json&)> callback) {
  // Temple and sunglass sets share this list, so loading one kind drops the other. Lookups find
  // nothing until the reply arrives, but sets already selected stay alive through their own
  // pointers.
  _psGroupDataList.clear();
  _listLoaded = true;
  auto sdk = Vesk::sdk();
  if (!sdk) {
    // Without an SDK the callback runs at once with a null value, before this call returns.
    if (callback) callback(Json());
    return;
  }
  // Works only if the model is owned by a shared_ptr; otherwise the lock fails and the reply is
  // ignored.
  std::weak_ptr<CollaborationModel> weak = weak_from_this();
  const char* key = sunglass ? "sunglassesPsGroups" : "psGroups";
  auto onReply = [weak, key, callback](const Json& reply) {
    auto self = weak.lock();
    if (!self) return;
    std::vector<PsGroupDataPtr> list;
    // A reply without the expected array gives an empty list and still reaches the callback, so
    // callers should check for their set.
    if (reply.is_object() && reply.contains(key) && reply[key].is_array())
      for (const auto& group : reply[key]) list.push_back(std::make_shared<datas::custom::collaboration::PsGroupData>(group));
    self->_psGroupDataList = std::move(list);
    if (callback) callback(reply);
  };
  if (sunglass)
    sdk->getSunglassesPsGroups(onReply);
  else
    sdk->getPsGroups(onReply);
}

void CollaborationModel::loadPatternStampValidation(std::function<void()> callback, const std::string& mode,
                                                    std::function<void()> cancel) {
  const bool sunglass = mode == kSunglass;
  Json& held = sunglass ? _sunglassValidations : _validations;
  // Being an array is the mark of a finished load, so even an empty array is not requested again.
  // The callback then runs before this call returns.
  if (held.is_array()) {
    if (callback) callback();
    return;
  }
  auto sdk = Vesk::sdk();
  if (!sdk) return;
  std::weak_ptr<CollaborationModel> weak = weak_from_this();
  auto onReply = [weak, callback, mode, sunglass, cancel](const Json& reply) {
    auto self = weak.lock();
    if (!self) return;
    const char* key = sunglass ? "sunglassesValidations" : "validations";
    // succeeded() has already established that the reply is an object. A reply with a good code
    // but no array goes to the retry prompt like a failure.
    if (succeeded(reply) && reply.contains(key) && reply[key].is_array()) {
      (sunglass ? self->_sunglassValidations : self->_validations) = reply[key];
      if (callback) callback();
      return;
    }
    // A retry that keeps failing must not be the only way on: cancel lets the caller leave.
    Vesk::model().yesNoAlert(
        VeskStr::getStringById("125"), VeskStr::getStringById("072"), VeskStr::getStringById("131"),
        VeskStr::getStringById("018"),
        [weak, callback, mode, cancel] {
          if (auto again = weak.lock()) again->loadPatternStampValidation(callback, mode, cancel);
        },
        [cancel] {
          if (cancel) cancel();
        });
  };
  if (sunglass)
    sdk->getSunglassesPatternStampValidations(onReply);
  else
    sdk->getPatternStampValidations(onReply);
}

const CollaborationModel::Json& CollaborationModel::validations(const std::string& mode) const {
  // Static so that the returned reference stays valid when no rules are loaded.
  static const Json empty = Json::array();
  const Json& held = mode == kSunglass ? _sunglassValidations : _validations;
  return held.is_array() ? held : empty;
}

CollaborationModel::Json CollaborationModel::getPatternStampValidationById(const Json& validationId,
                                                                           const std::string& mode) const {
  // Ids are compared as JSON values, so the number 5 does not match the string "5". No match gives
  // null.
  for (const auto& rule : validations(mode))
    if (rule.is_object() && rule.contains("validationId") && rule["validationId"] == validationId) return rule;
  return Json();
}

CollaborationModel::PsGroupDataPtr CollaborationModel::getPsGroupDataById(const std::string& psGroupId) const {
  for (const auto& group : _psGroupDataList)
    if (group->psGroupId() == psGroupId) return group;
  return nullptr;
}

bool CollaborationModel::hasPsGroupDataById(const std::string& psGroupId) const {
  return _listLoaded && getPsGroupDataById(psGroupId) != nullptr;
}

void CollaborationModel::unloadPatterns() {
  // Only the full images and records go; the sets stay in the list.
  for (const auto& group : _psGroupDataList) group->unloadPatterns();
}

void CollaborationModel::clear() {
  _tempPsGroupData.reset();
  _selectedPsGroupData.reset();
  _usePsData.reset();
  // Written directly, so CHANGE_DELETE_AREA is not sent; listeners to that flag must also handle
  // CLEAR. The outside-area flag is left as it is.
  _isDeleteArea = false;
  dispatch(CLEAR);
}

const std::shared_ptr<datas::custom::collaboration::UsePsData>& CollaborationModel::usePsData() {
  // After clear() the next call creates a fresh record, so a pointer kept from before no longer
  // belongs to the model.
  if (!_usePsData) _usePsData = std::make_shared<datas::custom::collaboration::UsePsData>();
  return _usePsData;
}

CollaborationModel::Json CollaborationModel::getSdkObject() {
  // Null when no set is selected, even if patterns are in use.
  if (!_selectedPsGroupData) return Json();
  Json object = _selectedPsGroupData->toSdkObject();
  object["usePatternStamp"] = usePsData()->toSdkObject();
  return object;
}

void CollaborationModel::setIsOutsideArea(bool value) {
  if (_isOutsideArea == value) return;
  _isOutsideArea = value;
  dispatch(CHANGE_OUTSIDE_AREA);
}

void CollaborationModel::setIsDeleteArea(bool value) {
  if (_isDeleteArea == value) return;
  _isDeleteArea = value;
  dispatch(CHANGE_DELETE_AREA);
}

const CollaborationModel::Bitmap& CollaborationModel::tempBitmapData() {
  // Made on first use at lens size, 1558 x 504. clear() does not empty it, so earlier pixels
  // remain.
  if (!_tempBitmapData) _tempBitmapData = CustomModel::createEmptySunglassPrintData();
  return _tempBitmapData;
}

const std::shared_ptr<net::VeskWebView>& CollaborationModel::sunglassWebView() {
  if (!_sunglassWebView) {
    _sunglassWebView = std::make_shared<net::VeskWebView>();
    // Hidden only on creation; later calls return the same view in whatever state it was left.
    _sunglassWebView->hide();
  }
  return _sunglassWebView;
}

}  // namespace vesk::models::custom::normal
