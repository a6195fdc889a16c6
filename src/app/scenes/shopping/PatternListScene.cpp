/*
 * Loads the pattern rules and then the set list, sends the enabled sets to the page and decides
 * where a tapped set leads. The collaboration model carries the state between screens: the
 * selected set steers the tap, and the temporary set is what the detail screen reads. Loads are
 * tied to a visit number so that late answers are ignored.
 */
#include "app/scenes/shopping/PatternListScene.h"

#include "app/Vesk.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PageMessage.h"
#include "runtime/core/Log.h"

namespace vesk::scenes::shopping {

using models::custom::normal::CollaborationModel;

PatternListScene::PatternListScene(std::string name, std::string page, std::string title)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void PatternListScene::create() {
  AbstractWebViewScene::create();
  // Counted again in destroy(), so a number copied during one visit never equals that of a later
  // one.
  ++_visit;
}

void PatternListScene::destroy() {
  ++_visit;
  AbstractWebViewScene::destroy();
}

void PatternListScene::setCollaborationHeader() {
  setHeader(true, false, false);
  setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_DEFAULT);
}

PatternListScene::Json PatternListScene::listObject() {
  auto& model = Vesk::model();
  auto collaboration = model.collaboration();
  Json list = Json::array();
  for (const auto& set : collaboration->psGroupDataList())
    if (set->enabled()) list.push_back(set->toObject());
  Json object{{"psGroupList", list}, {"VESK_ORIGINAL_ID", CollaborationModel::VESK_ORIGINAL_GROUP_ID}};
  // psGroupId, toolEnabled and isPainted are added only when they apply; the page has to take a
  // missing key as "no".
  if (const auto& chosen = collaboration->selectedPsGroupData()) {
    object["psGroupId"] = chosen->psGroupId();
    if (chosen->patternToolEnabled()) object["toolEnabled"] = true;
  }
  if (model.custom()->isPainted()) object["isPainted"] = 1;
  return object;
}

void PatternListScene::_readyHandler(const net::VeskWebViewEvent&) {
  setCollaborationHeader();
  auto collaboration = Vesk::model().collaboration();
  const std::uint64_t visit = _visit;
  auto alive = [this, visit] { return active() && visit == _visit; };
  // The callback is handed to the model itself, so it holds the model weakly and does not keep it
  // alive.
  std::weak_ptr<CollaborationModel> weak = collaboration;
  collaboration->loadPatternStampValidation(
      [this, alive, weak] {
        auto model = weak.lock();
        if (!model || !alive()) return;
        // The list is requested only after the rules step has called back. Each stage tests
        // alive() again because the screen may have ended during the wait.
        model->loadPgGroupList([this, alive](const Json&) {
          if (!alive()) return;
          sendObject(listObject());
          finishLoading();
        });
      },
      Vesk::model().custom()->mode(),
      // Cancel on the rules alert: no set is chosen, back where the customer came from.
      [alive] {
        if (!alive()) return;
        finishLoading();
        backOrMode();
      });
}

void PatternListScene::_dataHandler(const net::VeskWebViewEvent& event) {
  const Json& message = event.data();
  const auto id = PageMessage::text(message, "psGroupId");
  // Without a set id the message is an ordinary page link.
  if (!id) {
    pageLinks(message, true);
    return;
  }
  // A set was chosen: the middle sound first, as for every message of these pages.
  media::VeskSound::sineMiddium();
  auto collaboration = Vesk::model().collaboration();
  auto set = collaboration->getPsGroupDataById(*id);
  if (!set) {
    runtime::core::Log::info("[PatternListScene] the page names a set that is not listed");
    return;
  }
  const auto& chosen = collaboration->selectedPsGroupData();
  // Tapping the set already selected skips the detail screen. This test has to come before the
  // usePsData() one, which would send a selected collaboration set to "custom/pattern".
  if (chosen && chosen->psGroupId() == set->psGroupId()) {
    goTo(*id == CollaborationModel::VESK_ORIGINAL_GROUP_ID ? "custom/pattern" : "custom/collaboration_pattern");
    return;
  }
  // The design already uses set data, so tapping a different set opens the tool and leaves the
  // selection and the temporary set untouched.
  if (collaboration->usePsData()->has()) {
    goTo("custom/pattern");
    return;
  }
  // The set is stored before the move because the detail screen reads it from the model when its
  // page is ready.
  collaboration->setTempPsGroupData(set);
  goTo("shopping/pattern_detail");
}

}  // namespace vesk::scenes::shopping
