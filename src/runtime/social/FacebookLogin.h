#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/services/HttpClient.h"
#include "runtime/services/WebView.h"

namespace runtime::social {

// The Facebook login inside a given web view: the OAuth dialog with a token response and a
// random state, answered on the callback page; then the user's id and name from the Graph
// API. Only a callback-page location carrying the state of this login is taken. The token
// stays in memory and is never logged.
class FacebookLogin {
 public:
  struct Endpoints {
    std::string webBase;    // the dialog host
    std::string graphBase;  // the Graph API host
  };
  struct Result {
    bool ok = false;
    std::string userId;
    std::string name;
  };
  using Done = std::function<void()>;
  using LoggedIn = std::function<void(const Result&)>;

  FacebookLogin(std::shared_ptr<services::HttpClient> http, Endpoints endpoints, std::string callbackUrl);
  ~FacebookLogin();

  // Each answers later from the loop.
  void init(const std::string& appId, Done done);
  void logOut(Done done);
  // Loads the dialog in the view and answers once; the view's location handler is released
  // when the login ends.
  void logIn(const std::vector<std::string>& permissions, std::shared_ptr<services::WebView> view, LoggedIn done);

  bool loggedIn() const { return !token_.empty(); }
  const std::string& state() const { return state_; }

 private:
  void callbackReached(const std::string& location);
  void finish(const Result& result);

  std::shared_ptr<services::HttpClient> http_;
  Endpoints endpoints_;
  std::string callbackUrl_;
  std::string appId_;
  std::string state_;
  std::string token_;
  std::weak_ptr<services::WebView> view_;
  LoggedIn done_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace runtime::social
