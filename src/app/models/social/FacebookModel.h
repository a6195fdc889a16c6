#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/models/VeskModel.h"
#include "runtime/services/WebView.h"

namespace runtime::social {
class FacebookLogin;
}

namespace vesk::models::social {

class SocialModel;

// The Facebook share: login in a web view below the header, the uploads, then the feed
// dialog in a second web view over the header.
class FacebookModel : public core::models::VeskModel {
 public:
  static const std::vector<std::string>& PERMISSION();
  static constexpr const char* NAME = "VESK DIZEZ";

  explicit FacebookModel(SocialModel& social);
  ~FacebookModel() override;

  void requestOauth();
  void post();
  // Disposes the login view and an open feed dialog and ends the share.
  void close();

  bool initialized() const { return _initialized; }
  const std::string& userId() const { return _userId; }
  const std::shared_ptr<runtime::services::WebView>& loginWebView() const { return _loginWebView; }
  const std::shared_ptr<runtime::services::WebView>& feedWebView() const { return _feedWebView; }

  // The feed dialog's address for these texts, its query keys in their fixed order.
  static std::string feedAddress(const std::string& picture, const std::string& paintBy);
  // What a location means to the open feed dialog: 1 posted, -1 cancelled, 0 neither.
  static int feedOutcome(const std::string& location);

 private:
  void stopped(const std::string& what);
  runtime::social::FacebookLogin& login();
  void logIn();
  void upload();
  void closeFeed();

  SocialModel& _social;
  std::unique_ptr<runtime::social::FacebookLogin> _login;
  bool _initialized = false;
  std::string _userId;
  std::shared_ptr<runtime::services::WebView> _loginWebView;
  std::shared_ptr<runtime::services::WebView> _feedWebView;
  int _run = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vesk::models::social
