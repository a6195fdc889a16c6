/*
 * Lays a web page over the editor and carries it from opening to tear-down. The way in is
 * showFromPoint(), the growing animation, create(), load() and the page's ready event; the way out
 * is hide(), the collapse, destroy(), the completion callback and an optional scene change. The
 * web view belongs to the collaboration model and is shared, so listeners are attached only while
 * a page is up. The flags _hiding and _destroyed never go back to false, and late callbacks test
 * them before acting. Subclasses add their behaviour in the ready, data and location handlers.
 */
#include "app/display/custom/sunglass/stamp/webview/AbstractWebView.h"

#include <algorithm>

#include "app/Vesk.h"
#include "app/display/Loading.h"
#include "app/events/VeskEvent.h"
#include "app/events/ViewDeckEvent.h"
#include "app/framework/command/Goto.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/common/ViewDeckModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/core/Log.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/LinkOpener.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::sunglass::stamp::webview {

using net::VeskWebViewEvent;
using runtime::core::Log;
using runtime::geom::Point;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
// Takes the member by reference and empties it, so a second stop does nothing.
void stop(runtime::tween::TweenPtr& t) {
  if (t) t->stop();
  t.reset();
}
}  // namespace

// An object has no shared owner yet inside its constructor, so weak_from_this() would give an
// empty pointer here. The helper lambda therefore asks for it when an event arrives.
AbstractWebView::AbstractWebView(std::string page, std::string title)
    : _page(std::move(page)), _title(std::move(title)), _grey(std::make_shared<runtime::tween::PointTarget>()) {
  for (auto& c : _corners) c = std::make_shared<runtime::tween::PointTarget>();
  // The handlers hold the overlay weakly: a message after the tear-down finds nothing.
  auto weak = [this] { return std::weak_ptr<AbstractWebView>(weak_from_this()); };
  _readyListener = runtime::events::makeListener([this, weak](runtime::events::Event& e) {
    if (auto self = weak().lock(); self && !_destroyed) {
      // Set before the virtual call, so the flag holds even when an override returns early.
      _pageReady = true;
      _readyHandler(e.as<VeskWebViewEvent>());
    }
  });
  _dataListener = runtime::events::makeListener([this, weak](runtime::events::Event& e) {
    if (auto self = weak().lock(); self && !_destroyed) _dataHandler(e.as<VeskWebViewEvent>());
  });
  _locationListener = runtime::events::makeListener([this, weak](runtime::events::Event& e) {
    if (auto self = weak().lock(); self && !_destroyed) _locationHandler(e.as<VeskWebViewEvent>());
  });
  _closeListener = runtime::events::makeListener([this, weak](runtime::events::Event&) {
    if (auto self = weak().lock(); self && !_destroyed) onClose();
  });
  _backHandler = framework::models::makeHandler([this, weak] {
    if (auto self = weak().lock(); self && !_destroyed) onHeaderBack();
  });
  _visibilityHandler = framework::models::makeHandler([this, weak] {
    if (auto self = weak().lock(); self && !_destroyed) onVisibility();
  });
}

AbstractWebView::~AbstractWebView() {
  stop(_animation);
  stop(_closeTween);
  stop(_visibilityChange);
}

const std::shared_ptr<net::VeskWebView>& AbstractWebView::webView() {
  return Vesk::model().collaboration()->sunglassWebView();
}

std::string AbstractWebView::getFullPath(const std::string& page) {
  auto order = Vesk::model().order();
  return net::VeskWebView::collapseSlashes(order->domain() + "/" + order->webviewDir() + "/" + page);
}

// All four corners on one point: a quadrilateral without area, from which the overlay grows and
// into which it collapses.
std::vector<Point> AbstractWebView::pointCorners() const { return std::vector<Point>(4, Point{_pointX, _pointY}); }

// Corners run clockwise from the top left, the order shared by _corners and the timing arrays of
// animate(). The header height is in content units: 100 at a scale of 0.5 puts the top edge at
// stage pixel 50.
std::vector<Point> AbstractWebView::areaCorners() const {
  auto stage = Vesk::stage();
  const double w = stage->stageWidth(), h = stage->stageHeight();
  const double top = Vesk::headerHeight() * Vesk::contentScale();
  return {{0, top}, {w, top}, {w, h}, {0, h}};
}

// The object must already be owned by a shared_ptr, or shared_from_this() throws. A missing stage
// throws before any state has changed.
void AbstractWebView::showFromPoint(double x, double y, std::function<void()> onComplete) {
  auto stage = Vesk::stage();
  if (!stage) throw std::logic_error("AbstractWebView: no overlay stage");
  // A deliberate reference to itself: the caller may let go of the overlay while it is open. Only
  // destroy() breaks the cycle.
  _self = shared_from_this();
  _pointX = x;
  _pointY = y;
  _onComplete = std::move(onComplete);
  auto& model = Vesk::model();
  // The flag is raised under this pointer, and destroy() lowers it with the same one.
  model.setIsModalShowing(true, this);
  model.dispatch(events::VeskEvent::UPDATE_TOUCH_ENABLED);

  const double scale = Vesk::contentScale();
  const double w = stage->stageWidth();
  _background = std::make_shared<runtime::display::Shape>();
  // The background starts as a black point; the grey level rises from 0 to 255 while the corners
  // spread.
  for (auto& c : _corners) c->point = {x, y};
  _grey->point.x = 0;
  drawBackground();
  stage->addChild(_background);

  // Covers the header's own buttons at both ends of the bar, below the status bar.
  _headerMask = std::make_shared<runtime::display::Shape>();
  const double maskTop = Vesk::statusBarHeight() * scale;
  const double maskHeight = Vesk::headerHeight() * scale - maskTop;
  auto& g = _headerMask->graphics();
  g.beginFill(HEADER_MASK_COLOR);
  // Covers 30 percent at each end: on a stage 1000 wide, 0 to 300 and 700 to 1000. The middle,
  // from 300 to 700, stays in view.
  g.drawRect(0, maskTop, w * 0.3, maskHeight);
  g.drawRect(w * 0.7, maskTop, w * 0.3, maskHeight);
  g.endFill();
  stage->addChild(_headerMask);

  _closeButton = runtime::artwork::ArtworkLibrary::instance().create("WebViewCloseButtonAsset");
  _closeButton->setPosition(w * 0.92, maskTop + maskHeight / 2);
  // Stays invisible until growCloseButton() runs, on the page's ready event or after a cover has
  // gone.
  _closeButton->setScale(0);
  _closeButton->addEventListener(runtime::events::MouseEvent::CLICK, _closeListener);
  stage->addChild(_closeButton);

  std::weak_ptr<AbstractWebView> weak = weak_from_this();
  // The corners arrive within 0.4 s, but the grey takes 0.6 s and the group waits for its longest
  // part, so create() follows at 0.6 s. It is skipped if the overlay has begun to hide in the
  // meantime.
  animate(areaCorners(), {0.3, 0.3, 0.25, 0.25}, {0, 0.05, 0.15, 0.1}, Easing::cubicOut, 255, 0.6, [weak] {
    if (auto self = weak.lock(); self && !self->_destroyed && !self->_hiding) self->create();
  });
}

void AbstractWebView::animate(const std::vector<Point>& to, const double (&seconds)[4], const double (&delays)[4],
                              runtime::tween::Ease ease, double grey, double greySeconds, std::function<void()> f) {
  // The tweens start from where the corners are now, so hiding in the middle of the opening
  // collapses the half-grown shape without a jump.
  stop(_animation);
  std::vector<runtime::tween::TweenPtr> parts;
  for (int i = 0; i < 4; ++i)
    parts.push_back(Tweens::delay(Tweens::to(_corners[i], {{"x", to[i].x}, {"y", to[i].y}}, seconds[i], ease), delays[i]));
  parts.push_back(Tweens::to(_grey, {{"x", grey}}, greySeconds, Easing::linear));
  auto group = Tweens::parallel(std::move(parts));
  // The overlay owns the animation; a strong pointer in the update callback would make them keep
  // each other alive.
  std::weak_ptr<AbstractWebView> weak = weak_from_this();
  group->setOnUpdate([weak] {
    if (auto self = weak.lock()) self->drawBackground();
  });
  _animation = Tweens::serial({group, Tweens::func(std::move(f))});
  _animation->play();
}

void AbstractWebView::drawBackground() {
  if (!_background) return;
  // Rounds to a whole level from 0 to 255. The multiplication copies it into red, green and blue:
  // 200 is 0xC8 and gives 0xC8C8C8. Without the clamp a larger level would carry over into the
  // next channel.
  const auto level = static_cast<std::uint32_t>(std::clamp(_grey->point.x, 0.0, 255.0) + 0.5);
  auto& g = _background->graphics();
  g.clear();
  g.beginFill(level * 0x010101);
  g.moveTo(_corners[0]->point.x, _corners[0]->point.y);
  for (int i = 1; i < 4; ++i) g.lineTo(_corners[i]->point.x, _corners[i]->point.y);
  g.lineTo(_corners[0]->point.x, _corners[0]->point.y);
  g.endFill();
}

void AbstractWebView::create() {
  auto& model = Vesk::model();
  model.setTitle(_title);
  const auto& view = webView();
  view->show();
  view->setVisible(true);
  // Listening starts before the load, so the page's ready event cannot slip by.
  listen(true);
  load(getFullPath(_page));
  showLoading(0.4);
}

void AbstractWebView::load(const std::string& url) {
  // Every page has to report itself ready anew, also when a second one is loaded into the same
  // overlay.
  _pageReady = false;
  webView()->load(url);
}

// Attaches or detaches the whole group once; the flag makes a repeated call do nothing, including
// a tear-down before create() ran. Both branches must name the same events, or a handler stays
// behind on the shared web view or the models.
void AbstractWebView::listen(bool on) {
  if (on == _listening) return;
  _listening = on;
  auto& model = Vesk::model();
  const auto& view = webView();
  auto deck = model.viewDeck();
  if (on) {
    view->addEventListener(VeskWebViewEvent::READY, _readyListener);
    view->addEventListener(VeskWebViewEvent::DATA, _dataListener);
    view->addEventListener(VeskWebViewEvent::UPDATE_LOCATION, _locationListener);
    model.add(events::VeskEvent::TRIGRERD_BACK, _backHandler);
    model.add(events::VeskEvent::SHOW_ALERT, _visibilityHandler);
    model.add(events::VeskEvent::HIDE_ALERT, _visibilityHandler);
    if (deck) deck->add(events::ViewDeckEvent::UPDATE, _visibilityHandler);
  } else {
    view->removeEventListener(VeskWebViewEvent::READY, _readyListener);
    view->removeEventListener(VeskWebViewEvent::DATA, _dataListener);
    view->removeEventListener(VeskWebViewEvent::UPDATE_LOCATION, _locationListener);
    model.remove(events::VeskEvent::TRIGRERD_BACK, _backHandler);
    model.remove(events::VeskEvent::SHOW_ALERT, _visibilityHandler);
    model.remove(events::VeskEvent::HIDE_ALERT, _visibilityHandler);
    if (deck) deck->remove(events::ViewDeckEvent::UPDATE, _visibilityHandler);
  }
}

// Brings up the close button; an override that wants it has to call this one.
void AbstractWebView::_readyHandler(const VeskWebViewEvent&) { growCloseButton(); }

void AbstractWebView::growCloseButton() {
  if (!_closeButton) return;
  stop(_closeTween);
  // The button sits on the stage itself, not in scaled content, so its full size is the content
  // scale rather than 1.
  _closeTween = Tweens::to(_closeButton, {{"scale", Vesk::contentScale()}}, 0.4, Easing::cubicOut);
  _closeTween->play();
}

void AbstractWebView::_locationHandler(const VeskWebViewEvent& event) {
  Log::info("[AbstractWebView] location " + event.location());
}

void AbstractWebView::_dataHandler(const VeskWebViewEvent&) {}

void AbstractWebView::sendObject(const Json& object) { webView()->setObject(object); }

void AbstractWebView::hideHeaderMask() {
  if (_headerMask) _headerMask->setVisible(false);
}

void AbstractWebView::showLoading(double progress) {
  Loading::show();
  Loading::setProgress(progress);
}

void AbstractWebView::finishLoading(std::function<void()> after) {
  Loading::setProgress(1);
  Loading::hide(std::move(after));
}

bool AbstractWebView::followLink(const std::string& href) {
  if (startsWith(href, "http://") || startsWith(href, "https://")) {
    if (runtime::services::HostServices::hasCurrent() && runtime::services::HostServices::current().links)
      runtime::services::HostServices::current().links->open(href);
    // Also false when the host offers no link opener: the href was a web address and must not be
    // tried as a scene path.
    return false;
  }
  goTo(href);
  return true;
}

void AbstractWebView::goTo(const std::string& path) {
  auto manager = Vesk::manager();
  if (!manager || path.empty()) return;
  // The path comes from the page, so one that names no screen is logged and the overlay stays as
  // it is.
  try {
    std::make_shared<framework::command::Goto>(manager, path)->execute();
  } catch (const std::exception& e) {
    Log::warn(std::string("[AbstractWebView] a page link names no screen: ") + e.what());
  }
}

void AbstractWebView::onClose() {
  media::VeskSound::clcikLow();
  // Further taps during the collapse are shut out at the button, so the sound is not played again.
  _closeButton->setMouseEnabled(false);
  _closeButton->setMouseChildren(false);
  hide();
}

void AbstractWebView::onHeaderBack() {
  if (onBack) onBack();
  if (auto manager = Vesk::manager()) manager->gotoHistoryBack();
}

// Runs on each alert or deck change and matches the web view to what covers it now. A pending
// reveal is stopped first, or it could show the page over a cover that has just come up.
void AbstractWebView::onVisibility() {
  stop(_visibilityChange);
  // The web view is gone for good once hiding has begun.
  if (_hiding) return;
  const auto& view = webView();
  if (const auto cover = net::VeskWebView::coveredBy(); !cover.empty()) {
    _hidingReason = cover;
    view->setVisible(false);
    return;
  }
  // A page that failed to load is answered by an alert and never gets ready: the close button
  // is then the way out.
  if (!_pageReady) growCloseButton();
  // Read before the reason is reset. Only the last cover counts: after an alert the page returns
  // at once, after the deck it waits DECK_REVEAL_DELAY, and if an alert has replaced the deck in
  // between, there is no wait.
  const bool fromDeck = _hidingReason == "deck";
  _hidingReason = "";
  if (!fromDeck) {
    view->setVisible(true);
    return;
  }
  std::weak_ptr<AbstractWebView> weak = weak_from_this();
  _visibilityChange = Tweens::delay(Tweens::func([weak] {
                                      auto self = weak.lock();
                                      // Checked again, since the overlay may have begun to close
                                      // during the delay.
                                      if (self && !self->_destroyed && !self->_hiding) webView()->setVisible(true);
                                    }),
                                    DECK_REVEAL_DELAY);
  _visibilityChange->play();
}

void AbstractWebView::hide(const std::string& name) {
  if (_destroyed || _hiding) return;
  _hiding = true;
  stop(_visibilityChange);
  // The web view goes at once; what collapses is only the quadrilateral drawn behind it.
  webView()->hide();
  std::weak_ptr<AbstractWebView> weak = weak_from_this();
  animate(pointCorners(), {0.2, 0.2, 0.16, 0.16}, {0.1, 0.14, 0.18, 0.24}, Easing::sineIn, 200, 0.2, [weak, name] {
    // The local pointer keeps the overlay alive past destroy(), which gives up the self-reference.
    // The callback and the scene change come afterwards, when the modal flag is down and the
    // listeners are gone.
    auto self = weak.lock();
    if (!self || self->_destroyed) return;
    self->destroy();
    if (self->_onComplete) self->_onComplete();
    if (!name.empty()) goTo(name);
  });
}

void AbstractWebView::destroy() {
  if (_destroyed) return;
  // Alive to the end of this call, whoever held it last.
  auto keep = std::move(_self);
  // Set first, so anything the steps below set off already finds the overlay torn down.
  _destroyed = true;
  listen(false);
  stop(_animation);
  stop(_closeTween);
  stop(_visibilityChange);
  // The web view outlives the overlay, so its page is replaced and it is hidden, also when
  // destroy() comes without hide().
  const auto& view = webView();
  view->loadString("");
  view->hide();
  // The pieces are null if the overlay was never shown.
  for (runtime::display::DisplayObject* o :
       std::initializer_list<runtime::display::DisplayObject*>{_background.get(), _headerMask.get(), _closeButton.get()})
    if (o) o->removeFromParent();
  if (_closeButton) _closeButton->removeEventListener(runtime::events::MouseEvent::CLICK, _closeListener);
  auto& model = Vesk::model();
  model.setIsModalShowing(false, this);
  model.dispatch(events::VeskEvent::UPDATE_TOUCH_ENABLED);
}

}  // namespace vesk::display::custom::sunglass::stamp::webview
