/*
 * Shows one local page in the web view held by the order model. create() attaches the listeners,
 * loads the page and starts a timeout; the page's ready event stops that timeout and reaches the
 * subclass through _readyHandler, and its later messages arrive through _dataHandler. The view is
 * shared between screens, so destroy() detaches this screen's listeners and hides the view.
 * Delayed work and event callbacks check _active, which holds from create() to destroy().
 */
#include "app/scenes/shopping/AbstractWebViewScene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/sdk/OrderData.h"
#include "app/display/Loading.h"
#include "app/events/VeskEvent.h"
#include "app/events/ViewDeckEvent.h"
#include "app/framework/command/Goto.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/common/ViewDeckModel.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PageMessage.h"
#include "runtime/core/Log.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/LinkOpener.h"
#include "runtime/tween/Tweens.h"

namespace vesk::scenes::shopping {

using net::VeskWebViewEvent;
using runtime::core::Log;
using runtime::tween::Tweens;

namespace {
// rfind() starting at 0 can only match at the first character, so the rest of the text is not
// searched.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

AbstractWebViewScene::AbstractWebViewScene(std::string name, std::string page, std::string title)
    : VeskSceneObject(std::move(name), "sprite", std::move(title)), _url(std::move(page)) {
  // The screen left finishes unloading before the next one loads the shared view.
  _overlap = false;
  // The listeners and handlers are members because destroy() has to remove the same objects that
  // create() added.
  _readyListener = runtime::events::makeListener([this](runtime::events::Event& e) {
    if (!_active) return;
    // Set before the subclass runs, so a timeout that still fires finds the page ready and does
    // nothing.
    _ready = true;
    if (_readyTimeout) _readyTimeout->stop();
    _readyHandler(e.as<VeskWebViewEvent>());
  });
  _dataListener = runtime::events::makeListener([this](runtime::events::Event& e) {
    if (_active) _dataHandler(e.as<VeskWebViewEvent>());
  });
  _backHandler = framework::models::makeHandler([this] {
    if (_active) onHeaderBack();
  });
  _visibilityHandler = framework::models::makeHandler([this] {
    if (_active) onVisibility();
  });
}

std::shared_ptr<net::VeskWebView> AbstractWebViewScene::webView() {
  auto o = order();
  return o ? o->webView : nullptr;
}

std::shared_ptr<models::order::OrderModel> AbstractWebViewScene::order() { return Vesk::model().order(); }

std::shared_ptr<datas::sdk::OrderData> AbstractWebViewScene::heldOrder() {
  auto o = order();
  return o ? o->orderData() : nullptr;
}

// A missing id and an empty one both count as no server order, so a caller that gets a non-null
// result may dereference orderId without a further check.
std::shared_ptr<datas::sdk::OrderData> AbstractWebViewScene::serverOrder() {
  auto held = heldOrder();
  if (!held || !held->orderId || held->orderId->empty()) return nullptr;
  return held;
}

void AbstractWebViewScene::create() {
  VeskSceneObject::create();
  _active = true;
  _ready = false;
  auto& model = Vesk::model();
  auto o = order();
  // Joining with "/" doubles the slash when a part already ends or begins with one, which is why
  // the result goes through collapseSlashes().
  const std::string page =
      net::VeskWebView::collapseSlashes(o->domain() + "/" + o->webviewDir() + "/" + _url);
  if (auto view = webView()) {
    view->show();
    // Both listeners go on before load(), so a page that gets ready quickly is not missed.
    view->addEventListener(VeskWebViewEvent::READY, _readyListener);
    view->addEventListener(VeskWebViewEvent::DATA, _dataListener);
    // Remembered so that destroy() detaches from the very view used here, even if the order model
    // holds another one by then.
    _boundView = view;
    view->load(page);
  }
  model.add(events::VeskEvent::TRIGRERD_BACK, _backHandler);
  if (auto deck = model.viewDeck()) deck->add(events::ViewDeckEvent::UPDATE, _visibilityHandler);
  // The deck and both alert events share one handler, because onVisibility() asks for the current
  // cover instead of relying on which event came.
  model.add(events::VeskEvent::SHOW_ALERT, _visibilityHandler);
  model.add(events::VeskEvent::HIDE_ALERT, _visibilityHandler);
  showLoading(0.4);

  std::weak_ptr<SceneObject> weak = shared_from_this();
  // The weak pointer is tested before any member is read, since the tween can outlive the scene. A
  // page that reports ready within the 15 seconds has set _ready, and the callback returns without
  // an alert.
  _readyTimeout = Tweens::delay(Tweens::func([weak, this] {
                                  if (weak.expired() || !_active || _ready) return;
                                  Log::warn("[AbstractWebViewScene] the page did not get ready: " + _url);
                                  finishLoading();
                                  alertAndBack("071", "072");
                                }),
                                READY_TIMEOUT);
  _readyTimeout->play();
}

void AbstractWebViewScene::destroy() {
  VeskSceneObject::destroy();
  _active = false;
  stopTweens();
  auto& model = Vesk::model();
  model.remove(events::VeskEvent::TRIGRERD_BACK, _backHandler);
  if (auto deck = model.viewDeck()) deck->remove(events::ViewDeckEvent::UPDATE, _visibilityHandler);
  model.remove(events::VeskEvent::SHOW_ALERT, _visibilityHandler);
  model.remove(events::VeskEvent::HIDE_ALERT, _visibilityHandler);
  if (auto view = _boundView.lock()) {
    view->removeEventListener(VeskWebViewEvent::READY, _readyListener);
    view->removeEventListener(VeskWebViewEvent::DATA, _dataListener);
    // Not disposed: the next screen shows its page in the same view.
    view->hide();
  }
  _boundView.reset();
}

// Also drops the finished timers that later() has collected, as nothing else removes them.
void AbstractWebViewScene::stopTweens() {
  if (_reveal) _reveal->stop();
  _reveal.reset();
  if (_readyTimeout) _readyTimeout->stop();
  _readyTimeout.reset();
  for (auto& t : _timers) t->stop();
  _timers.clear();
}

// An override has to end the loading itself: the ready event has already stopped the timeout, so
// nothing else here would take the overlay down.
void AbstractWebViewScene::_readyHandler(const VeskWebViewEvent&) {}
void AbstractWebViewScene::_dataHandler(const VeskWebViewEvent&) {}

void AbstractWebViewScene::sendObject(const Json& object) {
  if (auto view = webView()) view->setObject(object);
}

void AbstractWebViewScene::finishLoading() {
  display::Loading::setProgress(1);
  display::Loading::hide();
}

void AbstractWebViewScene::showLoading(double progress) {
  display::Loading::show();
  display::Loading::setProgress(progress);
}

// The path can come straight from a page message. An exception from Goto is logged and ends here
// instead of travelling back into the web view's event dispatch.
void AbstractWebViewScene::goTo(const std::string& path) {
  auto manager = Vesk::manager();
  if (!manager || path.empty()) return;
  try {
    std::make_shared<framework::command::Goto>(manager, path)->execute();
  } catch (const std::exception& e) {
    Log::warn(std::string("[AbstractWebViewScene] a page link names no screen: ") + e.what());
  }
}

void AbstractWebViewScene::historyBack() {
  if (auto manager = Vesk::manager()) manager->gotoHistoryBack();
}

void AbstractWebViewScene::backOrMode() {
  auto manager = Vesk::manager();
  if (!manager) return;
  if (manager->hasHistroy())
    manager->gotoHistoryBack();
  else
    goTo("mode");
}

// The callback captures nothing and calls a static method, so the alert may be closed after this
// scene is gone.
void AbstractWebViewScene::alertAndBack(const std::string& titleId, const std::string& messageId) {
  Vesk::model().alert(VeskStr::getStringById(titleId), VeskStr::getStringById(messageId), [] { backOrMode(); });
}

void AbstractWebViewScene::setHeader(bool back, bool menu, bool save) {
  auto& model = Vesk::model();
  model.setBackButtonEnabled(back);
  model.setMenuButtonEnabled(menu);
  model.setSaveButtonEnabled(save);
}

void AbstractWebViewScene::setViewPortMode(const std::string& mode) {
  if (auto view = webView()) view->setViewPortMode(mode);
}

// For "back" the navigation has already happened when this returns, so callers must leave at once
// when link.back is set. A message with href "back" gives back = true and leads() = false; one
// without an href gives false for both.
AbstractWebViewScene::Link AbstractWebViewScene::readLink(const Json& message) {
  Link link{PageMessage::text(message, "href")};
  if (link.href && *link.href == "back") {
    link.back = true;
    media::VeskSound::sineLow();
    historyBack();
  }
  return link;
}

// With `browser` set, an http(s) address goes to the host's link opener and this screen stays. A
// path such as "shopping/1_2" matches neither prefix and goes through goTo(). A message without an
// href only plays the sound.
void AbstractWebViewScene::pageLinks(const Json& message, bool browser) {
  const auto link = readLink(message);
  if (link.back) return;
  media::VeskSound::sineMiddium();
  if (!link.leads()) return;
  const auto& href = link.href;
  if (startsWith(*href, "http://") || startsWith(*href, "https://")) {
    if (!browser) {
      goTo(*href);
      return;
    }
    // A host without a link opener leaves the tap without effect.
    if (runtime::services::HostServices::hasCurrent() && runtime::services::HostServices::current().links)
      runtime::services::HostServices::current().links->open(*href);
    return;
  }
  goTo(*href);
}

void AbstractWebViewScene::later(double seconds, std::function<void()> f) {
  std::weak_ptr<SceneObject> weak = shared_from_this();
  auto t = Tweens::delay(Tweens::func([weak, this, f] {
                           if (!weak.expired() && _active) f();
                         }),
                         seconds);
  // The list keeps the tween reachable, so stopTweens() can cancel it when the screen ends.
  _timers.push_back(t);
  t->play();
}

// onBack runs first because going back can end this screen, and the hook may need the state as it
// was while the screen was showing.
void AbstractWebViewScene::onHeaderBack() {
  if (onBack) onBack();
  historyBack();
}

// Cancels a pending reveal before anything else. Otherwise an alert that opens during the delay
// after the deck closes would have the web view shown over it.
void AbstractWebViewScene::onVisibility() {
  if (_reveal) _reveal->stop();
  _reveal.reset();
  auto view = webView();
  if (!view) return;
  if (const auto cover = net::VeskWebView::coveredBy(); !cover.empty()) {
    _visibilityState = cover;
    view->setVisible(false);
    return;
  }
  // _visibilityState still names the cover that has just gone. After "deck" the view returns 0.8
  // seconds later; after "alert", or with no cover before, the delay is 0. It has to be read
  // before the reset below.
  const double delay = _visibilityState == "deck" ? DECK_REVEAL_DELAY : 0;
  _visibilityState = "";
  std::weak_ptr<SceneObject> weak = shared_from_this();
  std::weak_ptr<net::VeskWebView> weakView = view;
  // Holds weak pointers only, so a waiting reveal keeps neither the scene nor the view alive.
  _reveal = Tweens::delay(Tweens::func([weak, weakView] {
                            if (weak.expired()) return;
                            if (auto v = weakView.lock()) v->setVisible(true);
                          }),
                          delay);
  _reveal->play();
}

}  // namespace vesk::scenes::shopping
