/*
 * Signs requests in a chain: the parameters are collected, encoded and sorted into a base string,
 * which is hashed with a key made of the two secrets, and the result is placed in the
 * Authorization header. authorization() drives the chain and the static helpers can be used alone.
 * Encoding must be identical at each step, since a server recomputes the same text and a single
 * differing byte changes the signature.
 */
#include "runtime/social/OAuth1Signer.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace runtime::social {

namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// The -1 for a character that is not a hex digit lets decode() tell a real escape from a stray
// percent sign.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

OAuth1Signer::OAuth1Signer(std::string consumerKey, std::string consumerSecret)
    : consumerKey_(std::move(consumerKey)), consumerSecret_(std::move(consumerSecret)) {}

void OAuth1Signer::setToken(std::string token, std::string tokenSecret) {
  token_ = std::move(token);
  tokenSecret_ = std::move(tokenSecret);
}

std::string OAuth1Signer::encode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // Reading bytes as unsigned keeps the table index within 0 to 15 for values above 127; byte 0xC3
  // becomes %C3.
  for (unsigned char c : text) {
    if (unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string OAuth1Signer::decode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // "a%20b+c" decodes to "a b c". An incomplete or invalid escape, such as "%4" at the end or
    // "%zz", is kept as it stands.
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
               hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

OAuth1Signer::Params OAuth1Signer::parseForm(const std::string& text) {
  Params out;
  std::size_t start = 0;
  // The last piece sets start to one past the size, which ends the loop. For "a=1&&b" the pieces
  // are "a=1", an empty one that is skipped, and "b".
  while (start <= text.size()) {
    std::size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string piece = text.substr(start, end - start);
    if (!piece.empty()) {
      // Splitting comes before decoding, so an encoded "=" or "&" stays part of its name or value.
      // Only the first "=" splits: "a=b=c" gives the value "b=c".
      const auto eq = piece.find('=');
      if (eq == std::string::npos) out.emplace_back(decode(piece), "");
      else out.emplace_back(decode(piece.substr(0, eq)), decode(piece.substr(eq + 1)));
    }
    start = end + 1;
  }
  return out;
}

std::string OAuth1Signer::baseUri(const std::string& url) {
  std::string rest = url;
  const auto cut = rest.find_first_of("?#");
  if (cut != std::string::npos) rest = rest.substr(0, cut);
  const auto schemeEnd = rest.find("://");
  if (schemeEnd == std::string::npos) throw std::invalid_argument("not an absolute address");
  const std::string scheme = lower(rest.substr(0, schemeEnd));
  rest = rest.substr(schemeEnd + 3);
  const auto slash = rest.find('/');
  std::string authority = lower(slash == std::string::npos ? rest : rest.substr(0, slash));
  // An address without a path gets "/", so both spellings of a host's root sign alike.
  const std::string path = slash == std::string::npos ? "/" : rest.substr(slash);
  const auto colon = authority.rfind(':');
  if (colon != std::string::npos) {
    const std::string port = authority.substr(colon + 1);
    // Under https, "host:443" is cut to "host" while "host:8443" keeps its port.
    if ((scheme == "http" && port == "80") || (scheme == "https" && port == "443")) authority.resize(colon);
  }
  return scheme + "://" + authority + path;
}

std::string OAuth1Signer::baseString(const std::string& method, const std::string& url, const Params& params) {
  Params all;
  const auto q = url.find('?');
  if (q != std::string::npos) {
    const auto hash = url.find('#', q);
    // The query is decoded here and encoded again below, so a blank written as "+" or as "%20"
    // ends up as "%20" in both cases.
    all = parseForm(url.substr(q + 1, hash == std::string::npos ? std::string::npos : hash - q - 1));
  }
  all.insert(all.end(), params.begin(), params.end());
  std::vector<std::pair<std::string, std::string>> encoded;
  encoded.reserve(all.size());
  for (const auto& [name, value] : all) {
    // The signature cannot cover itself, and OAuth leaves realm out of the signed parameters.
    if (name == "realm" || name == "oauth_signature") continue;
    encoded.emplace_back(encode(name), encode(value));
  }
  // Sorting happens after encoding and goes by name, then by value: b=2, a=3, a=1 becomes
  // a=1&a=3&b=2.
  std::sort(encoded.begin(), encoded.end());
  std::string normal;
  for (const auto& [name, value] : encoded) {
    if (!normal.empty()) normal += '&';
    normal += name + "=" + value;
  }
  std::string upper = method;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // The parameter text is encoded a second time as a whole, so a blank in a value appears as
  // "%2520" here.
  return upper + "&" + encode(baseUri(url)) + "&" + encode(normal);
}

std::string OAuth1Signer::hmacSha1Base64(const std::string& key, const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
            text.size(), digest, &length))
    throw std::runtime_error("HMAC-SHA1 failed");
  // A SHA-1 digest has 20 bytes, so this reserves 4 * (22 / 3) + 1 = 29: 28 characters and the
  // null that EVP_EncodeBlock adds. The resize then drops that null.
  std::string out(4 * ((length + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), digest, static_cast<int>(length));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::string OAuth1Signer::nonce() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a nonce");
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

std::string OAuth1Signer::sign(const std::string& method, const std::string& url, const Params& params) const {
  // The "&" stays even when there is no token secret yet, as in the request for a first token.
  return hmacSha1Base64(encode(consumerSecret_) + "&" + encode(tokenSecret_), baseString(method, url, params));
}

OAuth1Signer::Params OAuth1Signer::protocolParams(const Params& extra, std::string nonceText,
                                                   std::string timestamp) const {
  // An empty nonce or timestamp means none was given, so a fresh one is made.
  if (nonceText.empty()) nonceText = nonce();
  if (timestamp.empty()) {
    using namespace std::chrono;
    timestamp = std::to_string(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
  }
  Params out = {{"oauth_consumer_key", consumerKey_},
                {"oauth_nonce", nonceText},
                {"oauth_signature_method", "HMAC-SHA1"},
                {"oauth_timestamp", timestamp}};
  if (!token_.empty()) out.emplace_back("oauth_token", token_);
  out.emplace_back("oauth_version", "1.0");
  out.insert(out.end(), extra.begin(), extra.end());
  return out;
}

std::string OAuth1Signer::authorization(const std::string& method, const std::string& url, const Params& formParams,
                                        const Params& extra, std::string nonceText, std::string timestamp) const {
  Params oauth = protocolParams(extra, std::move(nonceText), std::move(timestamp));
  // The form parameters join only the signed copy; they count towards the signature but do not
  // appear in the header.
  Params signed_ = oauth;
  signed_.insert(signed_.end(), formParams.begin(), formParams.end());
  // The signature is added after signing and before the header is built, so it is encoded and
  // quoted like the other parameters.
  oauth.emplace_back("oauth_signature", sign(method, url, signed_));
  std::string header = "OAuth ";
  for (std::size_t i = 0; i < oauth.size(); ++i) {
    if (i) header += ", ";
    header += encode(oauth[i].first) + "=\"" + encode(oauth[i].second) + "\"";
  }
  return header;
}

}  // namespace runtime::social
