#include "app/display/custom/sunglass/stamp/webview/StampListWebView.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/events/VeskEvent.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PageMessage.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"

namespace vesk::display::custom::sunglass::stamp::webview {

using models::custom::normal::CollaborationModel;
using runtime::core::Log;
using scenes::shopping::PageMessage;

// Weak, so remembering the open picker does not keep it alive.
std::weak_ptr<StampListWebView> StampListWebView::_current;

StampListWebView::StampListWebView() : AbstractWebView(LIST_PAGE, "") {
  _alertHandler = framework::models::makeHandler([this] { _copyrightPending = false; });
}

// A picker counts as open only while it is alive, not torn down and started under the present
// model; one left from another model does not block a new one.
std::shared_ptr<StampListWebView> StampListWebView::current() {
  auto open = _current.lock();
  return open && !open->destroyed() && open->_run.lock() == Vesk::modelPtr() ? open : nullptr;
}

bool StampListWebView::show() {
  if (current()) {
    Log::info("[StampListWebView] a picker is open already");
    return false;
  }
  _current = std::static_pointer_cast<StampListWebView>(shared_from_this());
  _run = Vesk::modelPtr();
  _step = 0;
  _accepting = true;
  _listed = false;
  Vesk::model().add(events::VeskEvent::SHOW_ALERT, _alertHandler);
  auto stage = Vesk::stage();
  // The offsets are in content units: on a stage of 1000 by 1600 at scale 0.5 the overlay grows
  // from (390, 1532.5).
  const double scale = Vesk::contentScale();
  // From the stamp button of the lens tool menu.
  showFromPoint(stage->stageWidth() * 0.5 - 220 * scale, stage->stageHeight() - 135 * scale, [] {});
  return true;
}

// Only enabled groups are listed. The keys psGroupId, stampToolEnabled and isPainted are left out
// rather than sent empty when there is no selection or no paint, so the page has to test for their
// presence.
StampListWebView::Json StampListWebView::listObject() {
  auto& model = Vesk::model();
  auto collaboration = model.collaboration();
  Json list = Json::array();
  for (const auto& group : collaboration->psGroupDataList())
    if (group->enabled()) list.push_back(group->toObject());
  Json object{{"psGroupList", list}, {"VESK_ORIGINAL_ID", CollaborationModel::VESK_ORIGINAL_GROUP_ID}};
  if (const auto& selected = collaboration->selectedPsGroupData()) {
    object["psGroupId"] = selected->psGroupId();
    object["stampToolEnabled"] = selected->stampToolEnabled();
  }
  if (model.custom()->isPainted()) object["isPainted"] = 1;
  return object;
}

StampListWebView::Json StampListWebView::detailObject(const datas::custom::collaboration::PsGroupData& group) {
  // Works on the object returned by toObject() and adds two keys that the list entries do not get
  // from listObject().
  Json object = group.toObject();
  object["restrictions"] = group.stampRestrictions();
  object["type"] = "stamp";
  return Json{{"psGroup", object}};
}

void StampListWebView::_readyHandler(const net::VeskWebViewEvent& event) {
  if (hiding()) return;
  AbstractWebView::_readyHandler(event);
  auto& model = Vesk::model();
  auto collaboration = model.collaboration();
  // The detail page needs no loading: its group was stored by choose() before the page was
  // requested.
  if (_step == 1) {
    if (const auto& group = collaboration->tempPsGroupData()) sendObject(detailObject(*group));
    finishLoading();
    return;
  }
  model.setBackButtonEnabled(true);
  model.setMenuButtonEnabled(false);
  model.setSaveButtonEnabled(false);
  webView()->setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_DEFAULT);
  std::weak_ptr<StampListWebView> weak = std::static_pointer_cast<StampListWebView>(shared_from_this());
  // The loads may answer late. The step is tested as well, or the list could be sent to a detail
  // page that has replaced it.
  auto alive = [weak]() -> std::shared_ptr<StampListWebView> {
    auto self = weak.lock();
    return self && !self->destroyed() && !self->hiding() && self->_step == 0 ? self : nullptr;
  };
  // The validation comes first and the group list is requested only from its callback; _listed
  // turns true just before the list goes to the page.
  collaboration->loadPatternStampValidation(
      [alive, collaboration] {
        if (!alive()) return;
        collaboration->loadPgGroupListForSunglass([alive](const Json&) {
          auto self = alive();
          if (!self) return;
          self->_listed = true;
          self->sendObject(listObject());
          finishLoading();
        });
      },
      model.custom()->mode(),
      // Cancel: the list stays empty and the header back leaves it.
      [alive] {
        if (alive()) finishLoading();
      });
}

void StampListWebView::_dataHandler(const net::VeskWebViewEvent& event) {
  if (!_accepting || hiding()) {
    Log::info("[StampListWebView] a page message after the choice is ignored");
    return;
  }
  const Json& message = event.data();
  media::VeskSound::sineMiddium();
  if (message.is_object() && message.contains("psGroupId")) {
    if (_copyrightPending) return;
    // The same key has two meanings: on the list it names the choice, on the detail page it
    // confirms the temp group and its value is not read.
    if (_step == 0) {
      choose(PageMessage::text(message, "psGroupId").value_or(""));
    } else if (const auto& group = Vesk::model().collaboration()->tempPsGroupData()) {
      openStampTool(group);
    }
    return;
  }
  const auto href = PageMessage::text(message, "href");
  if (!href || href->empty()) return;
  // Only a scene path followed from the list uncovers the header; a web address leaves the mask in
  // place.
  if (followLink(*href) && _step == 0) hideHeaderMask();
}

void StampListWebView::choose(const std::string& psGroupId) {
  auto& model = Vesk::model();
  auto collaboration = model.collaboration();
  // Only the list just handed to the page counts.
  auto group = _listed ? collaboration->getPsGroupDataById(psGroupId) : nullptr;
  if (!group) {
    Log::info("[StampListWebView] the page names a group that is not listed");
    return;
  }
  const auto& selected = collaboration->selectedPsGroupData();
  // A group other than the selected one goes to its detail page first. The temp group and the step
  // are set before the load, because the ready handler reads both.
  if (!selected || selected->psGroupId() != group->psGroupId()) {
    collaboration->setTempPsGroupData(group);
    _step = 1;
    _listed = false;
    load(getFullPath(DETAIL_PAGE));
    return;
  }
  auto custom = model.custom();
  // The selected group skips the detail page. It opens directly if it allows layering or the lens
  // is still unpainted.
  if (selected->stampLayerEnabled() || !custom->isPainted()) {
    openStampTool(group);
    return;
  }
  // A group that forbids layering starts again on an empty lens.
  std::weak_ptr<StampListWebView> weak = std::static_pointer_cast<StampListWebView>(shared_from_this());
  model.yesNoAlert("", VeskStr::getStringById("141"), "", "", [weak, group] {
    // The question may be answered after the overlay has closed or the choice was made; nothing
    // may be erased then. Otherwise the recorded ids, the committed print and the selection are
    // all dropped before the tool opens.
    auto self = weak.lock();
    if (!self || self->destroyed() || self->hiding() || !self->_accepting) return;
    auto& m = Vesk::model();
    auto collaboration = m.collaboration();
    collaboration->usePsData()->clear();
    if (const auto& print = m.custom()->fixSunglassBitmapData) print->fillRect(print->rect(), 0);
    collaboration->setSelectedPsGroupData(nullptr);
    self->openStampTool(group);
  });
}

void StampListWebView::openStampTool(const Group& group) {
  Vesk::model().collaboration()->setTempPsGroupData(group);
  _copyrightPending = true;
  showLoading(0.4);
  std::weak_ptr<StampListWebView> weak = std::static_pointer_cast<StampListWebView>(shared_from_this());
  group->loadCopyright([weak] {
    auto self = weak.lock();
    if (!self || self->destroyed() || self->hiding()) return;
    self->_copyrightPending = false;
    self->_accepting = false;
    finishLoading();
    self->hide(STAMP_TOOL_PATH);
  });
}

void StampListWebView::destroy() {
  if (destroyed()) return;
  _accepting = false;
  // Added in show() and not by the base class's listen(), so it has to be removed here; the
  // handler captures a bare this.
  Vesk::model().remove(events::VeskEvent::SHOW_ALERT, _alertHandler);
  // Comes last, because the base gives up the overlay's reference to itself and nothing here may
  // touch the object after that.
  AbstractWebView::destroy();
}

}  // namespace vesk::display::custom::sunglass::stamp::webview
