/*
 * Fills the hooks of the design store, the preview button and the order upload with lambdas that
 * look up the collaboration model at each call. They capture weak pointers, so the hooks do not
 * prolong the life of the models. Reopening a design reloads the set list first and selects the
 * saved set only once the reply is in. The store and button hooks are static, so a later bind()
 * replaces the earlier ones.
 */
#include "app/models/custom/normal/CollaborationBindings.h"

#include "app/datas/custom/GlassesFrame.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/display/custom/CustomPreviewButton.h"
#include "app/external/sdk/VeskSdkBindings.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/net/VeskExplorer.h"

namespace vesk::models::custom::normal {

namespace {

using Json = nlohmann::ordered_json;

// Finds the saved set in the fresh list and restores the record, or answers false.
void restore(const std::weak_ptr<CollaborationModel>& weak, const std::string& type, const Json& object,
             const std::function<void(bool)>& done) {
  auto model = weak.lock();
  // A record of the wrong shape is refused at once, before any list is requested.
  if (!model || !object.is_object() || !object.contains("psGroupId") || !object["psGroupId"].is_string() ||
      !object.contains("usePsData") || !object["usePsData"].is_object()) {
    done(false);
    return;
  }
  // Both values are copied because the reply may arrive after the caller's object is gone.
  const std::string id = object["psGroupId"].get<std::string>();
  const Json used = object["usePsData"];
  auto listed = [weak, id, used, done](const Json&) {
    auto m = weak.lock();
    // The lookup sees the fresh list, since the model stores it before running this callback. A
    // set that has vanished or been disabled leaves the current selection untouched.
    auto set = m ? m->getPsGroupDataById(id) : nullptr;
    if (!set || !set->enabled()) {
      done(false);
      return;
    }
    // The saved set becomes both the selected and the temporary one, and done(true) waits until
    // the used patterns are filled in as well.
    m->setSelectedPsGroupData(set);
    m->setTempPsGroupData(set);
    m->usePsData()->fromObject(used);
    done(true);
  };
  if (type == datas::custom::GlassesFrame::TYPE_SUNGLASS)
    model->loadPgGroupListForSunglass(listed);
  else
    model->loadPgGroupList(listed);
}

}  // namespace

void CollaborationBindings::bind(const std::shared_ptr<CollaborationModel>& collaboration,
                                 const std::shared_ptr<CustomModel>& custom) {
  std::weak_ptr<CollaborationModel> weak = collaboration;
  std::weak_ptr<CustomModel> weakCustom = custom;

  auto& store = net::VeskExplorer::collaboration;
  store.saveObject = [weak]() -> std::optional<Json> {
    auto m = weak.lock();
    // No used pattern means there is nothing to save. Patterns used without a selected set are
    // stored under the original group id.
    if (!m || !m->usePsData()->has()) return std::nullopt;
    const auto& selected = m->selectedPsGroupData();
    Json object = Json::object();
    object["psGroupId"] = selected ? selected->psGroupId() : std::string(CollaborationModel::VESK_ORIGINAL_GROUP_ID);
    object["usePsData"] = m->usePsData()->toObject();
    return object;
  };
  store.clear = [weak] {
    if (auto m = weak.lock()) m->clear();
  };
  store.restore = [weak](const std::string& type, const Json& object, std::function<void(bool)> done) {
    restore(weak, type, object, done);
  };
  store.loadCopyright = [weak](std::function<void()> done) {
    auto m = weak.lock();
    // False means no load was started and done will not be called, so the caller has to continue
    // by itself.
    if (!m || !m->selectedPsGroupData()) return false;
    m->selectedPsGroupData()->loadCopyright(std::move(done));
    return true;
  };

  display::custom::CustomPreviewButton::layeringRefused = [weak] {
    auto m = weak.lock();
    // Refuses only when the temporary set disallows stamp layers and the current layering is
    // marked invalid.
    return m && m->tempPsGroupData() && !m->tempPsGroupData()->stampLayerEnabled() && m->layerInvalid;
  };
  display::custom::CustomPreviewButton::copyrightBitmap = [weak]() -> display::custom::CustomPreviewButton::Bitmap {
    auto m = weak.lock();
    if (!m) return nullptr;
    // The selected set takes precedence; the temporary one serves only while nothing is selected.
    const auto& set = m->selectedPsGroupData() ? m->selectedPsGroupData() : m->tempPsGroupData();
    return set ? set->copyrightBitmapData() : nullptr;
  };

  external::sdk::VeskSdkBindings::setCopyrightProvider(
      [weak, weakCustom]() -> std::optional<external::sdk::VeskSdkBindings::Copyright> {
        auto m = weak.lock();
        // Unlike the preview button, this does not fall back to the temporary set.
        if (!m || !m->selectedPsGroupData()) return std::nullopt;
        const auto& set = m->selectedPsGroupData();
        std::string printArea;
        if (auto c = weakCustom.lock(); c && c->view3d() && c->view3d()->glasses())
          printArea = c->view3d()->glasses()->printArea().value_or("");
        const auto placement = set->getCopyrightMatrix(printArea);
        if (!set->copyrightBitmapData() || !placement) return std::nullopt;
        return external::sdk::VeskSdkBindings::Copyright{set->copyrightBitmapData(), *placement};
      });
}

}  // namespace vesk::models::custom::normal
