#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vesk::testing::social {

// A stand-in for the two social networks on 127.0.0.1, served by libsoup on its own thread:
// the OAuth 1.0a token endpoints, the authorize page, credentials, media upload and status
// update (every one checks its signature: 401 when it does not match), and the OAuth dialog,
// the Graph user and picture and the feed dialog. Posts are written to the out folder:
// "tweets.jsonl" with the tweet's image beside it, "feeds.jsonl".
class SocialStandIn {
 public:
  static constexpr const char* SCREEN_NAME = "standin_user";
  static constexpr const char* USER_NAME = "Standin User";
  static constexpr const char* USER_ID = "1000";
  static constexpr const char* REQUEST_TOKEN = "standin-request-token";
  static constexpr const char* REQUEST_SECRET = "standin-request-secret";
  static constexpr const char* VERIFIER = "standin-verifier";
  static constexpr const char* ACCESS_TOKEN = "standin-access-token";
  static constexpr const char* TOKEN_SECRET = "standin-token-secret";
  static constexpr const char* FACEBOOK_TOKEN = "standin-fb-token";

  // How the API endpoints (Twitter's token, account and status calls, Facebook's user) answer
  // for the fault tests; the pages and pictures answer as always.
  enum class Fault { None, ServerError, Garbage, Drop, HugeBody, Redirect, Silence };

  struct Options {
    int port = 0;  // 0: any free port
    std::filesystem::path outDir;
    std::string consumerKey = "standin-consumer-key";
    std::string consumerSecret = "standin-consumer-secret";
    // Approve pages answer at once with a redirect to the callback.
    bool autoApprove = false;
    Fault fault = Fault::None;
  };

  // What one request looked like, for the tests.
  struct Request {
    std::string method;
    std::string path;
    std::string query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string contentType;
    std::string body;
  };
  struct Response {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Instead of an answer: the connection closed, or no answer at all.
    bool drop = false;
    bool silent = false;
  };

  explicit SocialStandIn(Options options);
  ~SocialStandIn();
  SocialStandIn(const SocialStandIn&) = delete;
  SocialStandIn& operator=(const SocialStandIn&) = delete;

  // Listens on 127.0.0.1 and serves until destroyed. Throws when it cannot listen.
  void start();
  // "http://127.0.0.1:PORT" (no slash at the end).
  const std::string& url() const { return url_; }
  const Options& options() const { return options_; }

  // The answer to one request (also used without the server).
  Response handle(const Request& request);

  // Requests seen, in order (method and path), and how many were refused for their signature.
  std::vector<std::string> seen() const;
  int refused() const;

 private:
  struct Loop;

  Response faulty(const Request& r) const;
  Response twitter(const Request& r);
  Response facebook(const Request& r);
  // The token secret of a valid signature, or nullopt-like "" with ok false.
  bool signatureValid(const Request& r, std::string& tokenOut) const;
  std::string secretFor(const std::string& token) const;
  static Response redirect(const std::string& location);
  static Response page(const std::string& title, const std::string& linkId, const std::string& href,
                       const std::string& cancelHref = "");
  void append(const std::string& file, const std::string& line);

  Options options_;
  std::string url_;
  std::unique_ptr<Loop> loop_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::string callback_;
  std::string mediaBytes_;
  int tweets_ = 0;
  std::vector<std::string> seen_;
  int refused_ = 0;
};

}  // namespace vesk::testing::social
