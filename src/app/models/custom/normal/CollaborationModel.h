#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/core/models/VeskModel.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/geom/Matrix.h"

namespace vesk::datas::custom::collaboration {
class PsGroupData;
class UsePsData;
}  // namespace vesk::datas::custom::collaboration
namespace vesk::net {
class VeskWebView;
}

namespace vesk::models::custom::normal {

// The published collaboration sets for the run: the last loaded set list, the validation rules
// of each mode (loaded once), the set being browsed and the set committed to the design, the
// design's used-pattern record, and the touch state the collaboration tools share.
class CollaborationModel : public core::models::VeskModel, public std::enable_shared_from_this<CollaborationModel> {
 public:
  using Json = nlohmann::ordered_json;
  using PsGroupDataPtr = std::shared_ptr<datas::custom::collaboration::PsGroupData>;
  using Bitmap = std::shared_ptr<runtime::bitmap::BitmapData>;

  static constexpr const char* VESK_ORIGINAL_GROUP_ID = "00000000";
  static constexpr const char* CLEAR = "clear";
  static constexpr const char* CHANGE_OUTSIDE_AREA = "change_outside_area";
  static constexpr const char* CHANGE_DELETE_AREA = "change_delete_area";

  CollaborationModel();
  ~CollaborationModel() override;

  // Replace the list with the service's eyeglass (sunglass) sets, in the service's order, then
  // call back with the reply; a reply without the list gives an empty list.
  void loadPgGroupList(std::function<void(const Json&)> callback);
  void loadPgGroupListForSunglass(std::function<void(const Json&)> callback);
  // Calls back once the rules of the mode ("sunglass", else eyeglasses) are held; a failed
  // answer offers a retry (no callback meanwhile) and a cancel, which calls `cancel`.
  void loadPatternStampValidation(std::function<void()> callback, const std::string& mode,
                                  std::function<void()> cancel = nullptr);
  // The mode's rule objects (an empty array until loaded).
  const Json& validations(const std::string& mode) const;
  // The rule whose "validationId" equals the id (type included), null when none.
  Json getPatternStampValidationById(const Json& validationId, const std::string& mode) const;

  PsGroupDataPtr getPsGroupDataById(const std::string& psGroupId) const;
  bool hasPsGroupDataById(const std::string& psGroupId) const;
  const std::vector<PsGroupDataPtr>& psGroupDataList() const { return _psGroupDataList; }
  void unloadPatterns();

  // Drops the browsed and committed sets and the used-pattern record, resets the delete-area
  // state without its event, and dispatches "clear". The list and the rules stay.
  void clear() override;

  const PsGroupDataPtr& tempPsGroupData() const { return _tempPsGroupData; }
  void setTempPsGroupData(PsGroupDataPtr value) { _tempPsGroupData = std::move(value); }
  const PsGroupDataPtr& selectedPsGroupData() const { return _selectedPsGroupData; }
  void setSelectedPsGroupData(PsGroupDataPtr value) { _selectedPsGroupData = std::move(value); }
  // Made on first use after construction or clear().
  const std::shared_ptr<datas::custom::collaboration::UsePsData>& usePsData();
  // The committed set's order object with the record's places; null without a committed set.
  Json getSdkObject();

  // Touch state of the collaboration pattern and lens stamp tools.
  bool isTouching = false;
  runtime::geom::Matrix matrix;
  std::int32_t patternWidth = 0;
  std::int32_t patternHeight = 0;
  std::int32_t panelScrollY = 0;
  bool layerInvalid = false;
  bool isOutsideArea() const { return _isOutsideArea; }
  void setIsOutsideArea(bool value);
  bool isDeleteArea() const { return _isDeleteArea; }
  void setIsDeleteArea(bool value);

  // The lens editor's collaboration layer (1558 x 504, transparent), made on first use.
  const Bitmap& tempBitmapData();
  // The lens editor's stamp pages, made hidden on first use.
  const std::shared_ptr<net::VeskWebView>& sunglassWebView();

 private:
  void loadList(bool sunglass, std::function<void(const Json&)> callback);

  std::vector<PsGroupDataPtr> _psGroupDataList;
  bool _listLoaded = false;
  Json _validations;
  Json _sunglassValidations;
  PsGroupDataPtr _tempPsGroupData;
  PsGroupDataPtr _selectedPsGroupData;
  std::shared_ptr<datas::custom::collaboration::UsePsData> _usePsData;
  bool _isOutsideArea = false;
  bool _isDeleteArea = false;
  Bitmap _tempBitmapData;
  std::shared_ptr<net::VeskWebView> _sunglassWebView;
};

}  // namespace vesk::models::custom::normal
