#pragma once

#include <memory>
#include <string>

#include "app/core/models/VeskModel.h"
#include "runtime/services/WebView.h"

namespace runtime::social {
class TwitterClient;
}

namespace vesk::models::social {

class SocialModel;

// The Twitter share: authorisation in a web view below the header, the gallery step, the tweet.
class TwitterModel : public core::models::VeskModel {
 public:
  static constexpr int STATE_STANDBY = 0;
  static constexpr int STATE_AUTHENTICATING = 1;
  static constexpr int STATE_AUTHENTICATED = 2;

  explicit TwitterModel(SocialModel& social);
  ~TwitterModel() override;

  void requestOauth();
  void post();
  // Closes the authorize view (when open) and ends the share: nothing started later goes on.
  void close();

  int state() const { return _state; }
  const std::string& authorizeURL() const { return _authorizeURL; }
  const std::shared_ptr<runtime::services::WebView>& webView() const { return _webView; }

  // The verifier of a location: the first "oauth_verifier" piece of its last query part
  // (the text between its first and a second "="), or "".
  static std::string verifierOf(const std::string& location);
  // Whether a location is the callback page answering this request token.
  static bool isCallbackFor(const std::string& location, const std::string& callbackUrl,
                            const std::string& requestToken);

 private:
  runtime::social::TwitterClient& client();
  void onLocation(const std::string& location, runtime::services::LocationChanging* change);
  void authenticated();
  void galleryStep();
  void complete();
  void stopped(const std::string& what);

  SocialModel& _social;
  std::unique_ptr<runtime::social::TwitterClient> _client;
  int _state = STATE_STANDBY;
  std::string _authorizeURL;
  std::shared_ptr<runtime::services::WebView> _webView;
  int _run = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vesk::models::social
