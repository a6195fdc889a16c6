/*
 * Carries one Twitter share from authorization to the tweet. requestOauth gets a request token and
 * shows the authorize page; the redirect to the callback page is caught in onLocation and its
 * verifier exchanged for an access token. authenticated then prepares the image through the shared
 * SocialModel and ends in OAUTH_COMPLETE, after which post sends the tweet. Answers of an outdated
 * run or an ended share are dropped by comparing _run and asking sharing().
 */
#include "app/models/social/TwitterModel.h"

#include <nlohmann/json.hpp>

#include "app/Vesk.h"
#include "app/VeskSettings.h"
#include "app/VeskStr.h"
#include "app/events/TwitterEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/social/SocialModel.h"
#include "app/models/social/SocialWebView.h"
#include "runtime/core/Log.h"
#include "runtime/services/HostServices.h"
#include "runtime/social/SocialAddress.h"
#include "runtime/social/TwitterClient.h"

namespace vesk::models::social {

namespace {

std::string callbackUrl() { return Vesk::OAUTH_DOMAIN() + "callback.html"; }

// Moves past each inserted text, so a name that itself holds "[NAME]" is not expanded again. from
// must not be empty, or the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

TwitterModel::TwitterModel(SocialModel& social) : _social(social) {}

// The web view's location handlers hold a plain pointer to this object, so the view has to be
// unhooked before the object goes.
TwitterModel::~TwitterModel() {
  *_alive = false;
  SocialWebView::dispose(_webView);
}

// The one client must serve the whole share: the request token it obtained is compared in
// onLocation, and the later calls for the access token, the credentials and the tweet build on it.
runtime::social::TwitterClient& TwitterModel::client() {
  // Made on first use: the host's network is not there yet when the models are made.
  if (!_client) {
    const auto& s = VeskSettings::current();
    std::shared_ptr<runtime::services::HttpClient> http;
    if (runtime::services::HostServices::hasCurrent()) http = runtime::services::HostServices::current().http;
    _client = std::make_unique<runtime::social::TwitterClient>(
        http, runtime::social::TwitterClient::Endpoints{s.twitterApiBase, s.twitterUploadBase}, s.twitterConsumerKey,
        s.twitterConsumerSecret, "", "", callbackUrl());
  }
  return *_client;
}

// Looks only behind the last "?" and returns the value of the first oauth_verifier, or "" if there
// is none or it has no "=". The value ends at a second "=":
// "page?oauth_token=T&oauth_verifier=V=x" gives "V".
std::string TwitterModel::verifierOf(const std::string& location) {
  const auto q = location.rfind('?');
  const std::string query = q == std::string::npos ? location : location.substr(q + 1);
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string piece = query.substr(start, end - start);
    const auto eq = piece.find('=');
    if (piece.substr(0, eq) == "oauth_verifier") {
      if (eq == std::string::npos) return "";
      const auto second = piece.find('=', eq + 1);
      return piece.substr(eq + 1, second == std::string::npos ? std::string::npos : second - eq - 1);
    }
    // For the last piece end is the length of the query, so start becomes one more than that and
    // the loop stops.
    start = end + 1;
  }
  return "";
}

bool TwitterModel::isCallbackFor(const std::string& location, const std::string& callback,
                                 const std::string& requestToken) {
  // A cheap first test, since this is asked for every location the view reports.
  if (location.find("oauth_token") == std::string::npos || location.find("oauth_verifier") == std::string::npos)
    return false;
  // Only the app's callback page answering the token this run asked for.
  if (callback.empty() || location.rfind(callback, 0) != 0 || requestToken.empty()) return false;
  // The query is taken between the last "?" and a following "#", so a fragment does not become
  // part of the token: "page?oauth_token=T&oauth_verifier=V#x" is searched as
  // "oauth_token=T&oauth_verifier=V".
  const auto q = location.rfind('?');
  if (q == std::string::npos) return false;
  const std::string query = location.substr(q + 1, location.find('#', q) == std::string::npos
                                                       ? std::string::npos
                                                       : location.find('#', q) - q - 1);
  return runtime::social::SocialAddress::param(query, "oauth_token") == requestToken;
}

// Only logs and tells the user. The share stays open, with its run number unchanged, until close
// is called.
void TwitterModel::stopped(const std::string& what) {
  // The share goes no further; the alert says so and the header's back then leaves.
  runtime::core::Log::warn("twitter: share stopped: " + what);
  Vesk::model().alert(VeskStr::getStringById("059"), VeskStr::getStringById("060"));
}

void TwitterModel::requestOauth() {
  SocialWebView::dispose(_webView);
  _social.beginShare();
  const int run = ++_run;
  const auto& settings = VeskSettings::current();
  // Checked before the client is first used, so no request is made without both values.
  if (settings.twitterConsumerKey.empty() || settings.twitterConsumerSecret.empty()) {
    stopped("no consumer key");
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  client().getRequestToken([this, alive, run](bool ok) {
    if (alive.expired() || run != _run || !_social.sharing()) return;
    if (!ok) {
      stopped("request token");
      return;
    }
    _authorizeURL = client().getAuthorizeURL();
    _state = STATE_AUTHENTICATING;
    dispatch(events::TwitterEvent::OAUTH_STATE_UPDATE);
    // A listener of the event just dispatched may have closed the share or started another; a view
    // made now would belong to nobody.
    if (run != _run) return;
    _webView = SocialWebView::create(Vesk::headerHeight());
    if (!_webView) return;
    // The redirect is watched for twice: this notice comes before the load and can still cancel
    // it, the one below comes afterwards and passes null. Whichever is first to see the callback
    // page disposes the view.
    _webView->onLocationChanging([this](runtime::services::LocationChanging& c) { onLocation(c.location(), &c); });
    _webView->onLocationChanged([this](const std::string& l) { onLocation(l, nullptr); });
    _webView->onLoadError([](const std::string&, const std::string&) {});
    runtime::core::Log::info("twitter: authorize page " + runtime::social::SocialAddress::withoutQuery(_authorizeURL));
    _webView->loadUrl(_authorizeURL);
  });
}

void TwitterModel::onLocation(const std::string& location, runtime::services::LocationChanging* change) {
  // The view is gone after the first match, so a second notice of the same redirect stops here and
  // the verifier is exchanged once.
  if (!_webView || !isCallbackFor(location, callbackUrl(), client().requestToken())) return;
  // The callback page is the app's own: it is never loaded.
  if (change) change->cancel();
  SocialWebView::dispose(_webView);
  const int run = _run;
  std::weak_ptr<bool> alive = _alive;
  client().getAccessToken(verifierOf(location), [this, alive, run](bool ok) {
    if (alive.expired() || run != _run || !_social.sharing()) return;
    if (!ok) {
      stopped("access token");
      return;
    }
    authenticated();
  });
}

void TwitterModel::authenticated() {
  _state = STATE_AUTHENTICATED;
  const int run = _run;
  std::weak_ptr<bool> alive = _alive;
  auto live = [this, alive, run] { return !alive.expired() && run == _run && _social.sharing(); };
  // A gallery share needs no account data, since name and painter were set by its caller. Its
  // previews are made local, then uploaded, and galleryStep loads the uploaded image back for the
  // tweet.
  if (_social.shareType == SocialModel::SHARE_TYPE_GALLERY) {
    _social.makePreviewsLocal([this, live] {
      if (!live()) return;
      _social.uploadToSns([this, live](bool ok) {
        if (!live()) return;
        if (!ok) {
          stopped("share image upload");
          return;
        }
        galleryStep();
      });
    });
    return;
  }
  client().verifyCredentials([this, live](bool ok, const std::string& text) {
    if (!live()) return;
    // Parsing is told not to throw: malformed text gives a discarded value, which is no object. A
    // failed request gives null, so the one test below covers both.
    const auto json = ok ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
      stopped("credentials");
      return;
    }
    std::string name = "@";
    // A missing name leaves just "@"; "ann" becomes "@ann".
    name += json.value("screen_name", std::string());
    _social.userName = name;
    _social.paintBy = _social.userName;
    // Asks for a larger picture by its file name: "p_normal.png" becomes "p_bigger.png". An
    // address without "_normal" stays as it is.
    _social.iconUrl = replaceAll(json.value("profile_image_url", std::string()), "_normal", "_bigger");
    galleryStep();
  });
}

// The last step of both kinds of share. It is also reached after a failed publication, once the
// alert is closed, so OAUTH_COMPLETE does not prove that the design was published.
void TwitterModel::galleryStep() {
  const int run = _run;
  std::weak_ptr<bool> alive = _alive;
  _social.uploadToGalleries([this, alive, run] {
    if (alive.expired() || run != _run || !_social.sharing()) return;
    dispatch(events::TwitterEvent::OAUTH_STATE_UPDATE);
    // The first event may lead a listener to close the share, and then the second must not follow.
    if (run != _run) return;
    dispatch(events::TwitterEvent::OAUTH_COMPLETE);
  });
}

// Call it after OAUTH_COMPLETE, when the client has its access token and uploadToGalleries has
// filled the image bytes. The painter's name replaces "[NAME]" in the tweet text.
void TwitterModel::post() {
  const std::string text = replaceAll(VeskStr::getStringById("075"), "[NAME]", _social.paintBy);
  const int run = _run;
  std::weak_ptr<bool> alive = _alive;
  client().updateStatusWithMedia(text, _social.shareImageBytes(), [this, alive, run](bool ok) {
    if (alive.expired() || run != _run || !_social.sharing()) return;
    if (!ok) {
      stopped("status update");
      return;
    }
    dispatch(events::TwitterEvent::TWEET_COMPLETE);
  });
}

void TwitterModel::close() {
  // Makes pending answers outdated before the view and the share go; with no view open the
  // disposal does nothing.
  ++_run;
  SocialWebView::dispose(_webView);
  _social.endShare();
}

}  // namespace vesk::models::social
