#pragma once

#include <string>
#include <utility>
#include <vector>

namespace runtime::social {

// OAuth 1.0a request signing with HMAC-SHA1: the signature base string, the signing key and
// the Authorization header. Query parameters are taken from the address; form parameters are
// passed in (a multipart body is never signed, so its parts are not passed).
class OAuth1Signer {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;

  OAuth1Signer(std::string consumerKey, std::string consumerSecret);

  void setToken(std::string token, std::string tokenSecret);
  const std::string& token() const { return token_; }
  const std::string& consumerKey() const { return consumerKey_; }

  // Percent-encoding of every octet outside the unreserved set, upper-case hex.
  static std::string encode(const std::string& text);
  // Form decoding: "%XX" octets and "+" as a blank.
  static std::string decode(const std::string& text);
  // The pairs of a form text ("a=1&b"), decoded; a name without "=" has an empty value.
  static Params parseForm(const std::string& text);
  // Scheme and host in lower case, the default port dropped, no query or fragment.
  static std::string baseUri(const std::string& url);
  // The method, base URI and the sorted, encoded parameters (query + given + oauth_*).
  static std::string baseString(const std::string& method, const std::string& url, const Params& params);
  // Base64 of HMAC-SHA1(key, text).
  static std::string hmacSha1Base64(const std::string& key, const std::string& text);
  // A fresh nonce: 16 random bytes as hex.
  static std::string nonce();

  // The signature of a request whose protocol parameters (oauth_*) are part of params.
  std::string sign(const std::string& method, const std::string& url, const Params& params) const;

  // The protocol parameters of a new request: consumer key, nonce, method, timestamp, token
  // (when held), version, plus the extra ones (oauth_callback, oauth_verifier ...). nonce and
  // timestamp may be given for a reproducible signature.
  Params protocolParams(const Params& extra = {}, std::string nonceText = "", std::string timestamp = "") const;
  // The value of the Authorization header for the request: "OAuth " and the protocol
  // parameters with oauth_signature, each as name="encoded value", separated by ", ".
  std::string authorization(const std::string& method, const std::string& url, const Params& formParams,
                            const Params& extra = {}, std::string nonceText = "", std::string timestamp = "") const;

 private:
  std::string consumerKey_;
  std::string consumerSecret_;
  std::string token_;
  std::string tokenSecret_;
};

}  // namespace runtime::social
