#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/core/scenes/VeskSceneObject.h"
#include "app/framework/models/AbstractModel.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/tween/Tween.h"

namespace vesk::datas::sdk {
class OrderData;
}
namespace vesk::models::order {
class OrderModel;
}
namespace vesk::net {
class VeskWebView;
class VeskWebViewEvent;
}  // namespace vesk::net

namespace vesk::scenes::shopping {

// A screen below "shopping": one local page in the shared web view under the header. It loads
// the page, answers the header back, hides the page while the side menu or an alert is up and
// keeps the loading overlay up until its page is ready. A page that does not say it is ready
// in time counts as not loaded, so the modal overlay never stays for good.
class AbstractWebViewScene : public core::scenes::VeskSceneObject {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr double READY_TIMEOUT = 15;
  static constexpr double DECK_REVEAL_DELAY = 0.8;

  AbstractWebViewScene(std::string name, std::string page, std::string title);

  void create() override;
  void destroy() override;

  const std::string& url() const { return _url; }
  // What last hid the web view: "deck", "alert" or "".
  const std::string& visibilityState() const { return _visibilityState; }

 protected:
  virtual void _readyHandler(const net::VeskWebViewEvent& event);
  virtual void _dataHandler(const net::VeskWebViewEvent& event);

  // The shared web view and the order state.
  static std::shared_ptr<net::VeskWebView> webView();
  static std::shared_ptr<models::order::OrderModel> order();
  // The order held, or null.
  static std::shared_ptr<datas::sdk::OrderData> heldOrder();
  // The held order when it is one the service knows (it has an id), else null.
  static std::shared_ptr<datas::sdk::OrderData> serverOrder();

  void sendObject(const Json& object);
  // The ready of a page without data: overlay to 1 and hidden.
  static void finishLoading();
  static void showLoading(double progress);
  // A scene path through the Goto command; a path naming no screen leaves this one showing.
  static void goTo(const std::string& path);
  static void historyBack();
  // Back in history, or "mode" when there is none.
  static void backOrMode();
  // An alert of two string ids whose closing goes back (or to "mode" with no history).
  static void alertAndBack(const std::string& titleId, const std::string& messageId);
  // The header flags and the web view's view port mode.
  static void setHeader(bool back, bool menu, bool save);
  static void setViewPortMode(const std::string& mode);
  // The href of a page message. "back" is answered here: the low sine sound and back in history.
  struct Link {
    std::optional<std::string> href;
    bool back = false;
    // A non-empty href other than "back".
    bool leads() const { return !back && href && !href->empty(); }
  };
  static Link readLink(const Json& message);
  // The page links shared by the simple screens: "back", http(s) to the browser (when
  // `browser`), any other path through Goto.
  void pageLinks(const Json& message, bool browser);
  // Runs f after the given seconds unless the screen has ended by then.
  void later(double seconds, std::function<void()> f);
  bool active() const { return _active; }

  std::string _url;
  std::function<void()> onBack;

 private:
  void onHeaderBack();
  void onVisibility();
  void stopTweens();

  std::string _visibilityState;
  runtime::tween::TweenPtr _reveal;
  runtime::tween::TweenPtr _readyTimeout;
  std::vector<runtime::tween::TweenPtr> _timers;
  runtime::events::Listener _readyListener;
  runtime::events::Listener _dataListener;
  framework::models::Handler _backHandler;
  framework::models::Handler _visibilityHandler;
  std::weak_ptr<net::VeskWebView> _boundView;
  bool _active = false;
  bool _ready = false;
};

}  // namespace vesk::scenes::shopping
