/*
 * Shows the terms page in a web view with an accept button below it and takes the screen away once
 * the button is pressed. create() builds both parts, atAddedCommand() loads the page and adds the
 * button, and accept() records the acceptance before it runs a RemoveChild on the cast itself.
 * destroy() closes the web view and passes control on through the constructor's callback.
 */
#include "app/casts/terms/TermsCast.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskStorage.h"
#include "app/net/VeskStorageType.h"
#include "app/net/VeskWebViewEvent.h"
#include "runtime/core/Log.h"

namespace vesk::casts::terms {

using framework::command::AddChild;
using framework::command::Listen;
using framework::command::RemoveChild;
using framework::command::list::SerialList;

TermsCast::TermsCast(std::function<void()> callback) : _callback(std::move(callback)) {}

TermsCast::~TermsCast() {
  // Covers a cast that is dropped without destroy(). After destroy() the pointer is still set, so
  // the web view's dispose() must bear a second call.
  if (_webView) _webView->dispose();
}

void TermsCast::create() {
  Vesk::model().setTitle(VeskStr::getStringById("021"));
  _webView = std::make_shared<net::VeskWebView>();
  _webView->setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_FOOTER_BUTTON);
  _webView->show();
  _button = std::make_shared<display::FooterButton>(display::FooterButton::TERMS);
  _button->setY(Vesk::stageHeight() - display::FooterButton::height);
  std::weak_ptr<TermsCast> weak = sharedAs<TermsCast>();
  // The cast owns the button, so a shared pointer in this handler would close a cycle and keep
  // both alive.
  _button->onTriggered = [weak](framework::display::CastButton&) {
    if (auto self = weak.lock()) self->accept();
  };
}

framework::command::CommandPtr TermsCast::atAddedCommand() {
  auto order = Vesk::model().order();
  // With an order the page is looked up under its domain and web directory; without one the bare
  // file name is passed on.
  const std::string page = order ? order->domain() + "/" + order->webviewDir() + "/" + PAGE : std::string(PAGE);
  auto webView = _webView;
  auto list = std::make_shared<SerialList>();
  // Listening first, so a page that is ready at once is not missed.
  auto ready = std::make_shared<framework::command::list::ParallelList>(
      std::make_shared<Listen>(std::static_pointer_cast<runtime::events::EventDispatcher>(webView),
                               net::VeskWebViewEvent::READY),
      std::make_shared<framework::command::Func>([webView, page] { webView->load(page); }));
  // The serial order holds the button back until the page has reported READY, so the terms cannot
  // be accepted before they are on screen.
  list->addCommands(ready, std::make_shared<AddChild>(sharedAs<runtime::display::DisplayObjectContainer>(), _button));
  return list;
}

framework::command::CommandPtr TermsCast::atRemovedCommand() {
  // Without create() there is no button, and so nothing to take away.
  if (!_button) return nullptr;
  return std::make_shared<RemoveChild>(_button);
}

void TermsCast::accept() {
  // A second tap during the removal would otherwise write the file again and start a second
  // RemoveChild.
  if (_accepted) return;
  _accepted = true;
  media::VeskSound::sineLow();
  if (!writeAccepted(ACCEPTED_FILE)) showNotSaved();
  _button->setTouchable(false);
  _removal = std::make_shared<RemoveChild>(sharedAs<runtime::display::DisplayObject>());
  // The command holds this cast: let go of it once it is done.
  std::weak_ptr<TermsCast> weak = sharedAs<TermsCast>();
  _removal->onComplete = [weak] {
    if (auto self = weak.lock()) self->_removal.reset();
  };
  _removal->execute();
}

bool TermsCast::writeAccepted(const std::string& name) {
  try {
    auto storage = net::VeskStorage::getLocal(net::VeskStorageType::APPLICATIONE, name);
    storage->readStorage();
    storage->data["accepted"] = true;
    storage->flush();
    return true;
  } catch (const std::exception& e) {
    // The app goes on for this run; the terms are asked again at the next start.
    runtime::core::Log::warn("terms acceptance not saved (" + name + "): " + e.what());
    return false;
  }
}

void TermsCast::showNotSaved() {
  Vesk::model().alert(VeskStr::getStringById("125"), VeskStr::getStringById("145"));
}

void TermsCast::destroy() {
  if (_destroyed) return;
  _destroyed = true;
  if (_webView) {
    _webView->hide();
    _webView->dispose();
  }
  // Moved to a local first, so the callback stays alive during its own call and a call back into
  // this cast finds the member empty. It runs whether or not the terms were accepted.
  auto callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback();
}

}  // namespace vesk::casts::terms
