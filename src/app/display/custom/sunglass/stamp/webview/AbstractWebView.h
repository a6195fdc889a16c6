#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/framework/models/AbstractModel.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/tween/PointTarget.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tween.h"

namespace runtime::artwork {
class ArtworkClip;
}
namespace runtime::display {
class Shape;
}
namespace vesk::net {
class VeskWebView;
class VeskWebViewEvent;
}  // namespace vesk::net

namespace vesk::display::custom::sunglass::stamp::webview {

// A local page shown over the editor in the collaboration model's own web view, not a scene:
// a grey quadrilateral grows from a point to the area below the header, a mask hides the
// header's buttons, a close button takes their place, and the page loads. While it is open the
// overlay is modal (under its own identity). Hiding collapses it back to the point and tears
// it down; the overlay keeps itself alive from showFromPoint() until destroy().
class AbstractWebView : public std::enable_shared_from_this<AbstractWebView> {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr std::uint32_t HEADER_MASK_COLOR = 0xF9F9F9;
  static constexpr double DECK_REVEAL_DELAY = 0.8;

  AbstractWebView(std::string page, std::string title);
  virtual ~AbstractWebView();
  AbstractWebView(const AbstractWebView&) = delete;
  AbstractWebView& operator=(const AbstractWebView&) = delete;

  // x, y in stage pixels.
  void showFromPoint(double x, double y, std::function<void()> onComplete);
  virtual void create();
  void load(const std::string& url);
  // The page in the web-content copy: domain/webviewDir/page.
  static std::string getFullPath(const std::string& page);
  // Ignored once torn down or while already hiding.
  void hide(const std::string& name = "");
  virtual void destroy();

  bool destroyed() const { return _destroyed; }
  bool hiding() const { return _hiding; }
  const std::string& page() const { return _page; }
  // What hid the web view: "deck", "alert" or "".
  const std::string& hidingReason() const { return _hidingReason; }
  const std::shared_ptr<runtime::display::Shape>& background() const { return _background; }
  const std::shared_ptr<runtime::display::Shape>& headerMask() const { return _headerMask; }
  const std::shared_ptr<runtime::artwork::ArtworkClip>& closeButton() const { return _closeButton; }
  // The quadrilateral's corners (top-left, top-right, bottom-right, bottom-left) and grey level.
  runtime::geom::Point corner(int i) const { return _corners[i]->point; }
  double greyLevel() const { return _grey->point.x; }

  std::function<void()> onBack;

 protected:
  virtual void _readyHandler(const net::VeskWebViewEvent& event);
  virtual void _locationHandler(const net::VeskWebViewEvent& event);
  virtual void _dataHandler(const net::VeskWebViewEvent& event);

  static const std::shared_ptr<net::VeskWebView>& webView();
  void sendObject(const Json& object);
  void hideHeaderMask();
  static void showLoading(double progress);
  static void finishLoading(std::function<void()> after = nullptr);
  // An http(s) href opens in the device's browser, any other is a scene path; returns whether
  // it was a scene path.
  static bool followLink(const std::string& href);
  static void goTo(const std::string& path);

 private:
  void listen(bool on);
  void drawBackground();
  // The corners and grey level to the given values with the given timing, then f.
  void animate(const std::vector<runtime::geom::Point>& to, const double (&seconds)[4], const double (&delays)[4],
               runtime::tween::Ease ease, double grey, double greySeconds, std::function<void()> f);
  std::vector<runtime::geom::Point> pointCorners() const;
  std::vector<runtime::geom::Point> areaCorners() const;
  void growCloseButton();
  void onClose();
  void onVisibility();
  void onHeaderBack();

  std::string _page;
  std::string _title;
  double _pointX = 0;
  double _pointY = 0;
  std::function<void()> _onComplete;
  std::shared_ptr<AbstractWebView> _self;
  std::shared_ptr<runtime::display::Shape> _background;
  std::shared_ptr<runtime::display::Shape> _headerMask;
  std::shared_ptr<runtime::artwork::ArtworkClip> _closeButton;
  std::shared_ptr<runtime::tween::PointTarget> _corners[4];
  // x holds the level.
  std::shared_ptr<runtime::tween::PointTarget> _grey;
  runtime::tween::TweenPtr _animation;
  runtime::tween::TweenPtr _closeTween;
  runtime::tween::TweenPtr _visibilityChange;
  std::string _hidingReason;
  bool _destroyed = false;
  bool _hiding = false;
  bool _listening = false;
  // The page last loaded said it is ready.
  bool _pageReady = false;

  runtime::events::Listener _readyListener;
  runtime::events::Listener _dataListener;
  runtime::events::Listener _locationListener;
  runtime::events::Listener _closeListener;
  framework::models::Handler _backHandler;
  framework::models::Handler _visibilityHandler;
};

}  // namespace vesk::display::custom::sunglass::stamp::webview
