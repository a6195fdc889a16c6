/*
 * Runs the OAuth 1.0a login and the image post as chains of asynchronous requests, all of which go
 * through send() for signing, the size limit and failure logging. The login has an order:
 * getRequestToken, then the user's visit to getAuthorizeURL, then getAccessToken with the verifier
 * from that visit. The calls share signer_, whose token is switched as the login advances, so a
 * login step changes what later requests are signed with. Replies arrive in lambdas that hold
 * this, which the alive_ flag guards.
 */
#include "runtime/social/TwitterClient.h"

#include <nlohmann/json.hpp>

#include "runtime/core/Log.h"
#include "runtime/social/SocialAddress.h"

namespace runtime::social {

using services::HttpRequest;
using services::HttpResponse;

TwitterClient::TwitterClient(std::shared_ptr<services::HttpClient> http, Endpoints endpoints, std::string consumerKey,
                             std::string consumerSecret, std::string accessToken, std::string tokenSecret,
                             std::string callbackUrl)
    : http_(std::move(http)),
      endpoints_(std::move(endpoints)),
      signer_(std::move(consumerKey), std::move(consumerSecret)),
      accessToken_(std::move(accessToken)),
      tokenSecret_(std::move(tokenSecret)),
      callbackUrl_(std::move(callbackUrl)) {
  // Tokens passed in from an earlier login let requests be signed at once, without a new login.
  signer_.setToken(accessToken_, tokenSecret_);
}

// Replies still under way look at this flag before they touch the object.
TwitterClient::~TwitterClient() { *alive_ = false; }

// Signs and sends one request. signedForm must hold the same fields as the url-encoded body,
// because OAuth 1.0a signs them; extra carries protocol values such as oauth_callback. The pointer
// in what is kept until the reply, so pass a string literal.
void TwitterClient::send(HttpRequest request, const OAuth1Signer::Params& signedForm,
                         const OAuth1Signer::Params& extra, const char* what, Reply reply) {
  const char* method = request.method == HttpRequest::Method::Post ? "POST" : "GET";
  std::weak_ptr<bool> alive = alive_;
  // Taken before the request is moved away below, for use in the failure log.
  const std::string address = SocialAddress::withoutQuery(request.url);
  if (!http_) {
    core::Log::warn(std::string("twitter: ") + what + " failed: no network");
    // The refusals here answer with an empty response before send() returns, so a caller's
    // callback can run inside its own call.
    reply(HttpResponse{});
    return;
  }
  // Without the app's keys no request is signed for anybody: nothing goes out.
  if (signer_.consumerKey().empty()) {
    core::Log::warn(std::string("twitter: ") + what + " not sent: no consumer key");
    reply(HttpResponse{});
    return;
  }
  // Every answer of these endpoints is a few kilobytes.
  request.maxBodyBytes = kMaxReplyBytes;
  try {
    // The signature covers the method and the address, so neither may change after this line.
    request.headers.emplace_back("Authorization", signer_.authorization(method, request.url, signedForm, extra));
  } catch (const std::exception&) {
    core::Log::warn(std::string("twitter: ") + what + " could not be signed");
    reply(HttpResponse{});
    return;
  }
  http_->send(std::move(request), [alive, reply, what, address](const HttpResponse& response) {
    auto live = alive.lock();
    // Once the client is destroyed the reply is dropped and the caller's callback does not run.
    if (!live || !*live) return;
    if (!response.succeeded())
      core::Log::warn(std::string("twitter: ") + what + " failed (" + std::to_string(response.status) + ") " + address);
    reply(response);
  });
}

void TwitterClient::getRequestToken(Done done) {
  // A new authorisation starts without the tokens of an earlier one.
  signer_.setToken("", "");
  requestToken_.clear();
  requestSecret_.clear();
  auto request = HttpRequest::postForm(SocialAddress::join(endpoints_.apiBase, "/oauth/request_token"), {});
  send(std::move(request), {}, {{"oauth_callback", callbackUrl_}}, "request token",
       [this, done](const HttpResponse& r) {
         const std::string token = SocialAddress::param(r.body, "oauth_token");
         const std::string secret = SocialAddress::param(r.body, "oauth_token_secret");
         // All three conditions must hold before anything is stored; otherwise the request token
         // stays empty, as cleared above.
         if (!r.succeeded() || token.empty() || SocialAddress::param(r.body, "oauth_callback_confirmed") != "true") {
           if (done) done(false);
           return;
         }
         requestToken_ = token;
         requestSecret_ = secret;
         if (done) done(true);
       });
}

std::string TwitterClient::getAuthorizeURL() const {
  // Useful once getRequestToken has reported true; before that the token in the address is empty.
  return SocialAddress::join(endpoints_.apiBase, "/oauth/authorize") + "?oauth_token=" + OAuth1Signer::encode(requestToken_);
}

void TwitterClient::getAccessToken(const std::string& verifier, Done done) {
  if (requestToken_.empty()) {
    if (done) done(false);
    return;
  }
  // The exchange itself is signed with the request token and its secret, not with the access
  // token.
  signer_.setToken(requestToken_, requestSecret_);
  auto request = HttpRequest::postForm(SocialAddress::join(endpoints_.apiBase, "/oauth/access_token"), {});
  send(std::move(request), {}, {{"oauth_verifier", verifier}}, "access token", [this, done](const HttpResponse& r) {
    const std::string token = SocialAddress::param(r.body, "oauth_token");
    const std::string secret = SocialAddress::param(r.body, "oauth_token_secret");
    if (!r.succeeded() || token.empty() || secret.empty()) {
      // Puts the earlier access token back for signing. The request token is kept, so the exchange
      // can be tried again.
      signer_.setToken(accessToken_, tokenSecret_);
      if (done) done(false);
      return;
    }
    accessToken_ = token;
    tokenSecret_ = secret;
    signer_.setToken(accessToken_, tokenSecret_);
    // The request token is used up.
    requestToken_.clear();
    requestSecret_.clear();
    if (done) done(true);
  });
}

void TwitterClient::verifyCredentials(TextDone done) {
  send(HttpRequest::get(SocialAddress::join(endpoints_.apiBase, "/1.1/account/verify_credentials.json")), {}, {},
       "credentials", [done](const HttpResponse& r) {
         if (done) done(r.succeeded(), r.succeeded() ? r.body : std::string());
       });
}

// Two requests in a row: the upload yields a media id, and the status is posted with that id. If
// the upload fails, no status is sent.
void TwitterClient::updateStatusWithMedia(const std::string& status, const std::string& imageBytes, Done done) {
  if (imageBytes.empty()) {
    core::Log::warn("twitter: status update without an image");
    if (done) done(false);
    return;
  }
  HttpRequest upload;
  upload.method = HttpRequest::Method::Post;
  upload.url = SocialAddress::join(endpoints_.uploadBase, "/1.1/media/upload.json");
  upload.multipart.push_back({"media", imageBytes, "share.png", "image/png"});
  // Multipart fields are not part of an OAuth 1.0a signature, so the signed form is empty here.
  send(std::move(upload), {}, {}, "media upload", [this, status, done](const HttpResponse& r) {
    std::string mediaId;
    if (r.succeeded()) {
      // With exceptions turned off, broken JSON gives a discarded value. It is not an object, so
      // mediaId stays empty and the call reports false.
      const auto json = nlohmann::json::parse(r.body, nullptr, false);
      if (json.is_object() && json.contains("media_id_string") && json["media_id_string"].is_string())
        mediaId = json["media_id_string"].get<std::string>();
    }
    if (mediaId.empty()) {
      if (done) done(false);
      return;
    }
    // One form serves as both body and signed parameters, which keeps the two equal.
    OAuth1Signer::Params form = {{"status", status}, {"media_ids", mediaId}};
    auto update = HttpRequest::postForm(SocialAddress::join(endpoints_.apiBase, "/1.1/statuses/update.json"), form);
    send(std::move(update), form, {}, "status update", [done](const HttpResponse& u) {
      if (done) done(u.succeeded());
    });
  });
}

}  // namespace runtime::social
