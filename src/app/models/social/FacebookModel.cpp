/*
 * Carries one Facebook share from login to the posted feed entry. requestOauth logs in through a
 * web view, writes the user's name and picture address into the shared SocialModel, runs its two
 * uploads and dispatches OAUTH_COMPLETE; post then opens the feed dialog, which needs the image
 * address those uploads left there. Each step starts in the answer of the one before and compares
 * the run number it was started with, so a later requestOauth or close keeps an old chain from
 * going on.
 */
#include "app/models/social/FacebookModel.h"

#include "app/Vesk.h"
#include "app/VeskSettings.h"
#include "app/VeskStr.h"
#include "app/events/FacebookEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/social/SocialModel.h"
#include "app/models/social/SocialWebView.h"
#include "runtime/core/Log.h"
#include "runtime/services/HostServices.h"
#include "runtime/social/FacebookLogin.h"
#include "runtime/social/OAuth1Signer.h"
#include "runtime/social/SocialAddress.h"

namespace vesk::models::social {

namespace {

std::string callbackUrl() { return Vesk::OAUTH_DOMAIN() + "callback.html"; }

// The search goes on behind the inserted text, so a replacement that holds the searched word is
// not replaced again: "by [NAME]" with the name "[NAME]!" gives "by [NAME]!" and ends. from must
// not be empty, since an empty word is found at every position and the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

const std::vector<std::string>& FacebookModel::PERMISSION() {
  static const std::vector<std::string> permission{"user_about_me"};
  return permission;
}

FacebookModel::FacebookModel(SocialModel& social) : _social(social) {}

// Pending answers hold a weak reference to _alive and ask only whether it has expired, which
// happens when the member is destroyed after this body.
FacebookModel::~FacebookModel() {
  *_alive = false;
  SocialWebView::dispose(_loginWebView);
  SocialWebView::dispose(_feedWebView);
}

runtime::social::FacebookLogin& FacebookModel::login() {
  // Made on first use: the host's network is not there yet when the models are made.
  if (!_login) {
    // The settings are read at the first call only; the same login object then serves the later
    // shares of this model.
    const auto& s = VeskSettings::current();
    std::shared_ptr<runtime::services::HttpClient> http;
    if (runtime::services::HostServices::hasCurrent()) http = runtime::services::HostServices::current().http;
    _login = std::make_unique<runtime::social::FacebookLogin>(
        http, runtime::social::FacebookLogin::Endpoints{s.facebookWebBase, s.facebookGraphBase}, callbackUrl());
  }
  return *_login;
}

void FacebookModel::requestOauth() {
  SocialWebView::dispose(_loginWebView);
  _social.beginShare();
  // Raised before anything is started, so answers still due from an earlier request no longer
  // match.
  const int run = ++_run;
  if (_initialized) {
    logIn();
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  login().init(VeskSettings::current().facebookAppId, [this, alive, run] {
    if (alive.expired()) return;
    // Noted even for an outdated run, because the init counts for the whole model. If two requests
    // come before the first init answers, that answer only sets the flag and the second one logs
    // in.
    _initialized = true;
    if (run == _run && _social.sharing()) logIn();
  });
}

void FacebookModel::logIn() {
  const int run = _run;
  std::weak_ptr<bool> alive = _alive;
  // The web view is made in the answer to the logout, so each login starts after the previous one
  // was dropped.
  login().logOut([this, alive, run] {
    if (alive.expired() || run != _run || !_social.sharing()) return;
    _loginWebView = SocialWebView::create(Vesk::headerHeight());
    if (!_loginWebView) return;
    // A login page that cannot be loaded leaves nothing to do in it.
    _loginWebView->onLoadError([this, alive, run](const std::string&, const std::string&) {
      // Disposing empties _loginWebView, so a second error notice ends here and the alert is not
      // shown twice.
      if (alive.expired() || run != _run || !_social.sharing() || !_loginWebView) return;
      SocialWebView::dispose(_loginWebView);
      stopped("login page");
    });
    login().logIn(PERMISSION(), _loginWebView, [this, alive, run](const runtime::social::FacebookLogin::Result& r) {
      if (alive.expired() || run != _run || !_social.sharing()) return;
      // The login is over either way: nothing of it stays on the stage.
      SocialWebView::dispose(_loginWebView);
      if (!r.ok) {
        stopped("login");
        return;
      }
      _userId = r.userId;
      _social.userName = r.name;
      std::string picture = "/";
      // The id is encoded because it becomes a path segment: "12" gives
      // "/12/picture?type=square&width=200&height=200".
      picture += runtime::social::OAuth1Signer::encode(r.userId);
      picture += "/picture?type=square&width=200&height=200";
      _social.iconUrl = runtime::social::SocialAddress::join(VeskSettings::current().facebookGraphBase, picture);
      // A gallery share keeps the paintBy its caller set, as the design is somebody else's, and
      // needs local copies of the previews before they can be uploaded. Otherwise the user who
      // logged in is the painter.
      if (_social.shareType == SocialModel::SHARE_TYPE_GALLERY) {
        _social.makePreviewsLocal([this, alive, run] {
          if (!alive.expired() && run == _run && _social.sharing()) upload();
        });
      } else {
        _social.paintBy = _social.userName;
        upload();
      }
    });
  });
}

void FacebookModel::stopped(const std::string& what) {
  // The share goes no further; the alert says so and the header's back then leaves.
  runtime::core::Log::warn("facebook: share stopped: " + what);
  Vesk::model().alert(VeskStr::getStringById("059"), VeskStr::getStringById("060"));
}

// The order matters: uploadToSns sets the image address that uploadToGalleries loads again for a
// gallery share. A failed first upload asks the user, and "again" repeats the whole method, while
// giving up dispatches CANCEL and leaves it to close to end the share.
void FacebookModel::upload() {
  const int run = _run;
  std::weak_ptr<bool> alive = _alive;
  auto live = [this, alive, run] { return !alive.expired() && run == _run && _social.sharing(); };
  _social.uploadToSns([this, live](bool ok) {
    if (!live()) return;
    if (ok) {
      _social.uploadToGalleries([this, live] {
        if (live()) dispatch(events::FacebookEvent::OAUTH_COMPLETE);
      });
      return;
    }
    auto again = [this, live] {
      if (live()) upload();
    };
    auto giveUp = [this, live] {
      if (live()) dispatch(events::FacebookEvent::CANCEL);
    };
    // When the question cannot be shown neither answer would ever come, so it counts as giving up.
    if (!Vesk::model().yesNoAlert(VeskStr::getStringById("016"), "", VeskStr::getStringById("017"),
                                  VeskStr::getStringById("018"), again, giveUp))
      giveUp();
  });
}

std::string FacebookModel::feedAddress(const std::string& picture, const std::string& paintBy) {
  using runtime::social::OAuth1Signer;
  const auto& s = VeskSettings::current();
  // The name goes in before the encoding; afterwards the brackets of the placeholder might no
  // longer be found.
  const std::string description = replaceAll(VeskStr::getStringById("073"), "[NAME]", paintBy);
  return runtime::social::SocialAddress::join(s.facebookWebBase, "/dialog/feed") +
         "?app_id=" + OAuth1Signer::encode(s.facebookAppId) + "&name=" + OAuth1Signer::encode(NAME) +
         "&redirect_uri=" + OAuth1Signer::encode(callbackUrl()) + "&link=" + OAuth1Signer::encode(Vesk::OAUTH_DOMAIN()) +
         "&picture=" + OAuth1Signer::encode(picture) + "&caption=" + OAuth1Signer::encode(VeskStr::getStringById("074")) +
         "&description=" + OAuth1Signer::encode(description);
}

// The posted test comes first and wins: the callback address with "post_id=7" gives 1 even if
// "#_=_" follows. The callback address with neither mark gives 0, and the page is then loaded like
// any other.
int FacebookModel::feedOutcome(const std::string& location) {
  if (location.find(callbackUrl()) != std::string::npos && location.find("post_id=") != std::string::npos) return 1;
  if (location.find("#_=_") != std::string::npos) return -1;
  return 0;
}

// Call it after OAUTH_COMPLETE: the address is built from shareImageUrl and paintBy, which the
// login and upload steps fill. Both handlers are set before loadUrl, so the first location and an
// early load error are already noticed.
void FacebookModel::post() {
  SocialWebView::dispose(_feedWebView);
  _feedWebView = SocialWebView::create(Vesk::statusBarHeight());
  if (!_feedWebView) return;
  const int run = _run;
  std::weak_ptr<bool> alive = _alive;
  _feedWebView->onLocationChanging([this, alive, run](runtime::services::LocationChanging& change) {
    if (alive.expired()) return;
    const int outcome = feedOutcome(change.location());
    if (outcome == 0) return;
    change.cancel();
    closeFeed();
    if (run != _run) return;
    dispatch(outcome > 0 ? events::FacebookEvent::POST_COMPLETE : events::FacebookEvent::CANCEL);
  });
  // A dialog that cannot be loaded leaves a blank screen: it goes, and the customer is told.
  _feedWebView->onLoadError([this, alive, run](const std::string&, const std::string&) {
    if (alive.expired() || run != _run || !_feedWebView) return;
    closeFeed();
    stopped("feed dialog");
  });
  const std::string address = feedAddress(_social.shareImageUrl(), _social.paintBy);
  // The query carries the share's texts and the image address, so only the part before it is
  // logged.
  runtime::core::Log::info("facebook: feed dialog " + runtime::social::SocialAddress::withoutQuery(address));
  _feedWebView->loadUrl(address);
}

void FacebookModel::closeFeed() { SocialWebView::dispose(_feedWebView); }

void FacebookModel::close() {
  // Raised first, so that nothing arriving during or after the disposals can continue the share.
  // Calling close with no view open is allowed.
  ++_run;
  SocialWebView::dispose(_loginWebView);
  // A screen left while the dialog shows (the hardware back key) takes the dialog with it.
  SocialWebView::dispose(_feedWebView);
  _social.endShare();
}

}  // namespace vesk::models::social
