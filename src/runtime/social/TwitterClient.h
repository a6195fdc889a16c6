#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/services/HttpClient.h"
#include "runtime/social/OAuth1Signer.h"

namespace runtime::social {

// The Twitter API as the share needs it, signed with OAuth 1.0a: request token, authorize
// page, access token, credentials and a status with one image. Each call completes once:
// with true (and its result) or with false on any failure. The tokens live in memory only
// and are never logged.
class TwitterClient {
 public:
  struct Endpoints {
    std::string apiBase;     // the REST and OAuth host, e.g. "https://api.example"
    std::string uploadBase;  // the media upload host
  };
  using Done = std::function<void(bool ok)>;
  using TextDone = std::function<void(bool ok, const std::string& text)>;

  // A reply body beyond this ends the request as failed.
  static constexpr std::size_t kMaxReplyBytes = 1 << 20;

  TwitterClient(std::shared_ptr<services::HttpClient> http, Endpoints endpoints, std::string consumerKey,
                std::string consumerSecret, std::string accessToken, std::string tokenSecret,
                std::string callbackUrl);
  ~TwitterClient();

  // A new request token; only a reply confirming the callback counts.
  void getRequestToken(Done done);
  // The authorize page of the request token held.
  std::string getAuthorizeURL() const;
  // Exchanges a verifier for the access token and secret, which sign the later requests.
  void getAccessToken(const std::string& verifier, Done done);
  // The account's details as JSON text.
  void verifyCredentials(TextDone done);
  // Uploads the image (multipart, unsigned body) and posts the status with it.
  void updateStatusWithMedia(const std::string& status, const std::string& imageBytes, Done done);

  const std::string& accessToken() const { return accessToken_; }
  const std::string& tokenSecret() const { return tokenSecret_; }
  const std::string& requestToken() const { return requestToken_; }

 private:
  using Reply = std::function<void(const services::HttpResponse&)>;
  void send(services::HttpRequest request, const OAuth1Signer::Params& signedForm, const OAuth1Signer::Params& extra,
            const char* what, Reply reply);

  std::shared_ptr<services::HttpClient> http_;
  Endpoints endpoints_;
  OAuth1Signer signer_;
  std::string accessToken_;
  std::string tokenSecret_;
  std::string callbackUrl_;
  std::string requestToken_;
  std::string requestSecret_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace runtime::social
