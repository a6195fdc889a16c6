/*
 * Checks OAuth 1.0 signing against fixed expected strings, from the small helpers up to the
 * finished Authorization header. Percent encoding and form parsing feed the base string, sign()
 * turns the request and the secrets into a signature, and authorization() places that signature in
 * a header. Where signatures are compared, nonce and timestamp are given by the test, so the
 * results do not depend on the clock or on chance. The static helpers work without a signer;
 * signing needs one holding the consumer key and secret, with setToken() called first when a token
 * takes part.
 */
#include "runtime/social/OAuth1Signer.h"

#include <gtest/gtest.h>

namespace runtime::social {
namespace {

using Params = OAuth1Signer::Params;

// Realm and oauth_signature are in the input but must not reach the base string. The other pairs
// are decoded, encoded afresh and sorted by name, then by value, so of the two a3 entries "2%20q"
// comes before "a". The joined list is encoded once more: b5 arrives as %3D%253D, is read as
// "=%3D" and ends up as %253D%25253D.
TEST(OAuth1SignerTest, BaseStringOfThePublishedExample) {
  // Query with encoded names and values, a form body "c2&a3=2+q", the realm left out.
  const Params params = {{"realm", "Example"},
                         {"oauth_consumer_key", "9djdj82h48djs9d2"},
                         {"oauth_token", "kkg2d1bg8f75shh5"},
                         {"oauth_signature_method", "HMAC-SHA1"},
                         {"oauth_timestamp", "137131201"},
                         {"oauth_nonce", "7d8f3e4a"},
                         {"oauth_signature", "djosJKDKJSD8743243%2Fjdk33klY%3D"}};
  Params all = params;
  // A name without an equals sign parses to an empty value, so c2 shows up as c2%3D in the result;
  // the plus in a3 is read as a space.
  for (const auto& p : OAuth1Signer::parseForm("c2&a3=2+q")) all.push_back(p);
  EXPECT_EQ(OAuth1Signer::baseString("POST", "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b", all),
            "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D%26c%2540"
            "%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_method%3DHMAC-"
            "SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkg2d1bg8f75shh5");
}

TEST(OAuth1SignerTest, PublishedSignatures) {
  struct Case {
    const char* consumerKey;
    const char* consumerSecret;
    const char* token;
    const char* tokenSecret;
    const char* method;
    const char* url;
    // Passed to sign() as they stand: the protocol values are listed here by hand, while query
    // parameters are picked up from the url.
    Params params;
    const char* signature;
  };
  // The first case is the request made before any token exists, so its list has no oauth_token.
  // The last mixes a form field, status, with a parameter from the query.
  const Case cases[] = {
      {"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "", "", "POST", "https://photos.example.net/initiate",
       {{"oauth_consumer_key", "dpf43f3p2l4k3l03"},
        {"oauth_signature_method", "HMAC-SHA1"},
        {"oauth_timestamp", "137131200"},
        {"oauth_nonce", "wIjqoS"},
        {"oauth_callback", "http://printer.example.com/ready"}},
       "74KNZJeDHnMBp0EMJ9ZHt/XKycU="},
      {"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "nnpp935s01sl7vtp", "pfkkdhi9sl3r4s00", "GET",
       "http://photos.example.net/photos?file=vacation.jpg&size=original",
       {{"oauth_consumer_key", "dpf43f3p2l4k3l03"},
        {"oauth_token", "nnpp935s01sl7vtp"},
        {"oauth_signature_method", "HMAC-SHA1"},
        {"oauth_timestamp", "137131202"},
        {"oauth_nonce", "chapoH"}},
       "MdpQcU8iPSUjWoN/UDMsK2sui9I="},
      {"xvz1evFS4wEEPTGEFPHBog", "kAzPIfP79Ty20p7aeg5IA8N2EOpkZ0VliBBeS8T7aCc",
       "379629081-TrCcUDmFiGpMDrEGElAFRpVFFO2IwXVlP3tqZFKd", "LswwdoUaIvS8ltyTt5jkRh4J50vUPVVHtR2YPi5kE", "POST",
       "https://api.twitter.com/1.1/statuses/update.json?include_entities=true",
       {{"status", "Hello Ladies + Gentlemen, a signed OAuth request!"},
        {"oauth_consumer_key", "xvz1evFS4wEEPTGEFPHBog"},
        {"oauth_nonce", "kYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg"},
        {"oauth_signature_method", "HMAC-SHA1"},
        {"oauth_timestamp", "1318622958"},
        {"oauth_token", "379629081-TrCcUDmFiGpMDrEGElAFRpVFFO2IwXVlP3tqZFKd"},
        {"oauth_version", "1.0"}},
       "hCtSmYh+iHYCEqBWrE7C7hYmtUk="},
  };
  for (const auto& c : cases) {
    OAuth1Signer signer(c.consumerKey, c.consumerSecret);
    signer.setToken(c.token, c.tokenSecret);
    EXPECT_EQ(signer.sign(c.method, c.url, c.params), c.signature) << c.url;
  }
}

TEST(OAuth1SignerTest, HeaderCarriesTheSignatureOfItsOwnParameters) {
  OAuth1Signer signer("xvz1evFS4wEEPTGEFPHBog", "kAzPIfP79Ty20p7aeg5IA8N2EOpkZ0VliBBeS8T7aCc");
  signer.setToken("379629081-TrCcUDmFiGpMDrEGElAFRpVFFO2IwXVlP3tqZFKd", "LswwdoUaIvS8ltyTt5jkRh4J50vUPVVHtR2YPi5kE");
  const std::string header =
      signer.authorization("POST", "https://api.twitter.com/1.1/statuses/update.json?include_entities=true",
                           {{"status", "Hello Ladies + Gentlemen, a signed OAuth request!"}}, {},
                           "kYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg", "1318622958");
  // Status is signed but stays out of the header, since it travels in the body. The signature is
  // the one from the last case above, percent-encoded: its plus becomes %2B and its equals sign
  // %3D.
  EXPECT_EQ(header,
            "OAuth oauth_consumer_key=\"xvz1evFS4wEEPTGEFPHBog\", "
            "oauth_nonce=\"kYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg\", oauth_signature_method=\"HMAC-SHA1\", "
            "oauth_timestamp=\"1318622958\", oauth_token=\"379629081-TrCcUDmFiGpMDrEGElAFRpVFFO2IwXVlP3tqZFKd\", "
            "oauth_version=\"1.0\", oauth_signature=\"hCtSmYh%2BiHYCEqBWrE7C7hYmtUk%3D\"");
}

TEST(OAuth1SignerTest, JapaneseIsEncodedAsUtf8Octets) {
  // Each octet of a character is escaped by itself, so シ gives %E3%82%B7. Of the ASCII marks, ~ -
  // _ . stay, while !*'() are escaped and a space is %20, not a plus.
  EXPECT_EQ(OAuth1Signer::encode("シェア ~a-b_c.d!*'()"), "%E3%82%B7%E3%82%A7%E3%82%A2%20~a-b_c.d%21%2A%27%28%29");
  // Decoding also reads a plus as a space, and an escape cut short, such as the final %2, is kept
  // as text.
  EXPECT_EQ(OAuth1Signer::decode("%E3%82%B7+a%2"), "シ a%2");
  // Signing a Japanese status gives the same signature when it arrives decoded on the other side.
  OAuth1Signer signer("k", "s");
  const Params sent = {{"status", "DIZEZ by @名前 | テスト"}, {"oauth_nonce", "n"}};
  Params received = OAuth1Signer::parseForm("status=" + OAuth1Signer::encode("DIZEZ by @名前 | テスト"));
  received.emplace_back("oauth_nonce", "n");
  EXPECT_EQ(signer.sign("POST", "http://127.0.0.1:8080/x", sent), signer.sign("POST", "http://127.0.0.1:8080/x", received));
}

TEST(OAuth1SignerTest, MultipartBodyIsNotSigned) {
  OAuth1Signer signer("k", "s");
  // A multipart upload passes no form parameters: only the protocol and query parameters count.
  const std::string withoutBody = signer.authorization("POST", "http://h/upload", {}, {}, "n", "1");
  // Nonce and timestamp are the same in the three calls, so the form field is the one thing that
  // can change the header.
  EXPECT_NE(withoutBody, signer.authorization("POST", "http://h/upload", {{"media", "bytes"}}, {}, "n", "1"));
  EXPECT_EQ(withoutBody, signer.authorization("POST", "http://h/upload", {}, {}, "n", "1"));
}

TEST(OAuth1SignerTest, BaseUriNormalisation) {
  // Scheme and host are lowered and a default port is dropped, 80 for http and 443 for https, but
  // the path keeps its case and its escapes. The query goes, and an empty path becomes a slash.
  EXPECT_EQ(OAuth1Signer::baseUri("HTTP://Example.COM:80/r%20v/X?id=123"), "http://example.com/r%20v/X");
  EXPECT_EQ(OAuth1Signer::baseUri("https://www.example.net:8080/?q=1"), "https://www.example.net:8080/");
  EXPECT_EQ(OAuth1Signer::baseUri("https://example.net:443"), "https://example.net/");
}

TEST(OAuth1SignerTest, NoncesDiffer) {
  const std::string a = OAuth1Signer::nonce();
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, OAuth1Signer::nonce());
}

}  // namespace
}  // namespace runtime::social
