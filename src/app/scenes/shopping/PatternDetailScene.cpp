#include "app/scenes/shopping/PatternDetailScene.h"

#include "app/Vesk.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PageMessage.h"
#include "app/scenes/shopping/PatternListScene.h"
#include "runtime/core/Log.h"

namespace vesk::scenes::shopping {

using models::custom::normal::CollaborationModel;

PatternDetailScene::PatternDetailScene(std::string name, std::string page, std::string title)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void PatternDetailScene::create() {
  AbstractWebViewScene::create();
  // The number changes in both create() and destroy(), so a late callback can tell that its visit
  // is over even if this object is active again. A load started in visit 1 finds 3 after leaving
  // and reopening, and does nothing.
  ++_visit;
}

void PatternDetailScene::destroy() {
  ++_visit;
  AbstractWebViewScene::destroy();
}

void PatternDetailScene::_readyHandler(const net::VeskWebViewEvent&) {
  PatternListScene::setCollaborationHeader();
  if (const auto& set = Vesk::model().collaboration()->tempPsGroupData()) {
    Json group = set->toObject();
    group["restrictions"] = set->patternRestrictions();
    sendObject(Json{{"psGroup", group}});
  } else {
    runtime::core::Log::info("[PatternDetailScene] no set is being looked at");
  }
  finishLoading();
}

void PatternDetailScene::_dataHandler(const net::VeskWebViewEvent& event) {
  const Json& message = event.data();
  const auto id = PageMessage::text(message, "psGroupId");
  if (!id) {
    pageLinks(message, true);
    return;
  }
  // A set was chosen: the middle sound first, as for every message of these pages.
  media::VeskSound::sineMiddium();
  if (*id == CollaborationModel::VESK_ORIGINAL_GROUP_ID) {
    goTo("custom/pattern");
    return;
  }
  auto collaboration = Vesk::model().collaboration();
  const auto set = collaboration->tempPsGroupData();
  if (!set || !collaboration->hasPsGroupDataById(*id)) {
    runtime::core::Log::info("[PatternDetailScene] the page names a set that is not listed");
    return;
  }
  showLoading(0.4);
  // The number is copied now because the callback has to compare the visit that started the load
  // with the current one.
  const std::uint64_t visit = _visit;
  set->loadCopyright([this, visit] {
    // The screen has ended: its overlay and path belong to another one by now.
    if (!active() || visit != _visit) return;
    finishLoading();
    goTo("custom/collaboration_pattern");
  });
}

}  // namespace vesk::scenes::shopping
