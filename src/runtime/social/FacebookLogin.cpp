/*
 * Runs one login at a time through a web view: it opens the dialog, watches navigations for the
 * callback address, checks the state, takes the token from the answer and asks the Graph API for
 * the user. init must have supplied an application id before logIn. The alive_ flag is shared with
 * every delayed callback, so those that arrive after destruction do nothing.
 */
#include "runtime/social/FacebookLogin.h"

#include <nlohmann/json.hpp>

#include "runtime/core/Log.h"
#include "runtime/core/MainLoop.h"
#include "runtime/social/OAuth1Signer.h"
#include "runtime/social/SocialAddress.h"

namespace runtime::social {

namespace {

// Posts the task to the loop rather than running it here, so the caller's own code finishes before
// its answer arrives. An empty task posts nothing, and a task whose owner has been destroyed by
// then is dropped.
void later(const std::weak_ptr<bool>& alive, std::function<void()> task) {
  if (!task) return;
  core::MainLoop::current().post([alive, task] {
    if (auto live = alive.lock(); live && *live) task();
  });
}

}  // namespace

FacebookLogin::FacebookLogin(std::shared_ptr<services::HttpClient> http, Endpoints endpoints, std::string callbackUrl)
    : http_(std::move(http)), endpoints_(std::move(endpoints)), callbackUrl_(std::move(callbackUrl)) {}

FacebookLogin::~FacebookLogin() {
  *alive_ = false;
  // The view may outlive this object and its handler captures this, so the handler is taken off
  // here.
  if (auto view = view_.lock()) view->onLocationChanging({});
}

void FacebookLogin::init(const std::string& appId, Done done) {
  appId_ = appId;
  later(alive_, std::move(done));
}

void FacebookLogin::logOut(Done done) {
  token_.clear();
  later(alive_, std::move(done));
}

void FacebookLogin::logIn(const std::vector<std::string>& permissions, std::shared_ptr<services::WebView> view,
                          LoggedIn done) {
  if (auto old = view_.lock()) old->onLocationChanging({});
  done_ = std::move(done);
  token_.clear();
  if (!view || appId_.empty()) {
    core::Log::warn("facebook: login cannot start without an application id");
    const LoggedIn d = done_;
    done_ = nullptr;
    later(alive_, [d] { d(Result{}); });
    return;
  }
  // A new state for each login keeps an answer to an earlier dialog from matching. It is
  // hexadecimal, so it goes into the address without encoding.
  state_ = OAuth1Signer::nonce();
  std::string scope;
  // Permissions a and b become "a,b"; the comma is percent-encoded with the rest of the scope
  // below.
  for (const auto& p : permissions) scope += (scope.empty() ? "" : ",") + p;
  const std::string url = SocialAddress::join(endpoints_.webBase, "/dialog/oauth") +
                          "?client_id=" + OAuth1Signer::encode(appId_) +
                          "&redirect_uri=" + OAuth1Signer::encode(callbackUrl_) +
                          "&response_type=token&scope=" + OAuth1Signer::encode(scope) + "&state=" + state_;
  view_ = view;
  std::weak_ptr<bool> alive = alive_;
  view->onLocationChanging([this, alive](services::LocationChanging& change) {
    auto live = alive.lock();
    if (!live || !*live) return;
    // rfind with position 0 compares just the start of the location, so a query or fragment may
    // follow the callback address.
    if (change.location().rfind(callbackUrl_, 0) != 0) return;
    // The callback page is the app's own; it is never loaded.
    change.cancel();
    callbackReached(change.location());
  });
  // The query is left out of the log because it carries the state.
  core::Log::info("facebook: login page " + SocialAddress::withoutQuery(url));
  view->loadUrl(url);
}

void FacebookLogin::callbackReached(const std::string& location) {
  // The answer is in the fragment (token response) or the query (an error).
  std::string answer;
  if (const auto hash = location.find('#'); hash != std::string::npos) answer = location.substr(hash + 1);
  if (const auto q = location.find('?'); q != std::string::npos) {
    const auto end = location.find('#', q);
    const std::string query = location.substr(q + 1, end == std::string::npos ? std::string::npos : end - q - 1);
    answer.push_back('&');
    answer.append(query);
  }
  // The state is emptied once accepted, so a repeated callback stops here. Without the empty
  // check, an answer lacking a state could equal the emptied one.
  if (state_.empty() || SocialAddress::param(answer, "state") != state_) {
    core::Log::warn("facebook: callback without this login's state ignored");
    return;
  }
  state_.clear();
  if (auto view = view_.lock()) view->onLocationChanging({});
  const std::string token = SocialAddress::param(answer, "access_token");
  if (token.empty()) {
    core::Log::info("facebook: login refused");
    finish(Result{});
    return;
  }
  token_ = token;
  if (!http_) {
    finish(Result{});
    return;
  }
  auto request = services::HttpRequest::get(SocialAddress::join(endpoints_.graphBase, "/me") + "?fields=id,name");
  request.headers.emplace_back("Authorization", "Bearer " + token_);
  // The user is a few fields: a longer answer is not one.
  request.maxBodyBytes = 1 << 20;
  std::weak_ptr<bool> alive = alive_;
  http_->send(std::move(request), [this, alive](const services::HttpResponse& r) {
    auto live = alive.lock();
    if (!live || !*live) return;
    Result result;
    if (r.succeeded()) {
      const auto json = nlohmann::json::parse(r.body, nullptr, false);
      // The object check must come first, because value() throws on other JSON types. The null
      // default makes a missing field fail is_string() instead of throwing.
      if (json.is_object() && json.value("id", nlohmann::json()).is_string() &&
          json.value("name", nlohmann::json()).is_string()) {
        result.ok = true;
        result.userId = json["id"].get<std::string>();
        result.name = json["name"].get<std::string>();
      }
    }
    if (!result.ok) core::Log::warn("facebook: user could not be read (" + std::to_string(r.status) + ")");
    finish(result);
  });
}

// The callback is copied out and the fields are cleared before it runs, so it may start another
// login without having that login's callback or view wiped afterwards.
void FacebookLogin::finish(const Result& result) {
  const LoggedIn done = done_;
  done_ = nullptr;
  view_.reset();
  if (done) done(result);
}

}  // namespace runtime::social
