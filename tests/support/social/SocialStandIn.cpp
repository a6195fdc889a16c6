/*
 * Answers OAuth 1.0a and OAuth dialog calls from a libsoup server running on its own thread with
 * its own GLib context. start() brings the server up and waits until its address is known; each
 * request is then copied into a Request, passed to handle(), and the Response is sent, dropped or
 * left hanging. handle() records the request, applies a configured fault to API paths and
 * otherwise routes by path. Calls build on each other: the authorize page needs the callback
 * stored by the request-token call, and a status update picks up the bytes of an earlier upload.
 * One mutex guards this shared state.
 */
#include "support/social/SocialStandIn.h"

#include <condition_variable>
#include <fstream>
#include <stdexcept>

#include <libsoup/soup.h>
#include <nlohmann/json.hpp>

#include "runtime/social/OAuth1Signer.h"

namespace vesk::testing::social {

namespace {

using runtime::social::OAuth1Signer;
using Json = nlohmann::ordered_json;

// A 2 x 2 opaque PNG, the users' pictures.
const unsigned char kPicture[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd, 0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00,
    0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x08, 0x19, 0x18, 0xfe, 0x03,
    0x00, 0x1d, 0xf0, 0x03, 0xfd, 0x9a, 0x9c, 0x4d, 0x2f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae,
    0x42, 0x60, 0x82};

// Header names are compared without regard to case, as HTTP requires. The first match wins, and a
// missing header reads the same as an empty one.
std::string headerOf(const SocialStandIn::Request& r, const std::string& name) {
  for (const auto& [k, v] : r.headers)
    if (g_ascii_strcasecmp(k.c_str(), name.c_str()) == 0) return v;
  return "";
}

std::string valueOf(const OAuth1Signer::Params& params, const std::string& name) {
  for (const auto& [k, v] : params)
    if (k == name) return v;
  return "";
}

// The protocol parameters of an "OAuth k="v", ..." header, decoded.
OAuth1Signer::Params oauthParams(const std::string& header) {
  OAuth1Signer::Params out;
  // Another scheme, such as Bearer, gives an empty list, which signatureValid() then refuses for
  // lack of a signature.
  if (header.rfind("OAuth ", 0) != 0) return out;
  std::size_t i = 6;
  while (i < header.size()) {
    while (i < header.size() && (header[i] == ' ' || header[i] == ',')) ++i;
    const auto eq = header.find('=', i);
    if (eq == std::string::npos) break;
    const std::string name = header.substr(i, eq - i);
    // A malformed parameter ends the parsing, but the ones already read are kept.
    if (eq + 1 >= header.size() || header[eq + 1] != '"') break;
    const auto close = header.find('"', eq + 2);
    if (close == std::string::npos) break;
    out.emplace_back(OAuth1Signer::decode(name), OAuth1Signer::decode(header.substr(eq + 2, close - eq - 2)));
    // Continues after the closing quote. For `OAuth a="1", b="2"` the first name starts at 6, eq
    // is 7 and close is 10, so i becomes 11, the comma that the next round skips.
    i = close + 1;
  }
  return out;
}

// The parts of a multipart/form-data body by name.
std::map<std::string, std::string> multipartParts(const std::string& contentType, const std::string& body) {
  std::map<std::string, std::string> out;
  const auto b = contentType.find("boundary=");
  if (b == std::string::npos) return out;
  std::string boundary = contentType.substr(b + 9);
  // For a quoted boundary the closing quote's index less one is the length: with "abc" in quotes
  // it is found at 4, so 3 characters are taken from index 1.
  if (!boundary.empty() && boundary.front() == '"') boundary = boundary.substr(1, boundary.find('"', 1) - 1);
  const std::string delimiter = "--" + boundary;
  std::size_t at = body.find(delimiter);
  while (at != std::string::npos) {
    std::size_t start = at + delimiter.size();
    // A delimiter followed by two more dashes closes the whole body, so no part comes after it.
    if (body.compare(start, 2, "--") == 0) break;
    start = body.find("\r\n", start);
    if (start == std::string::npos) break;
    start += 2;
    const auto headersEnd = body.find("\r\n\r\n", start);
    if (headersEnd == std::string::npos) break;
    const std::string headers = body.substr(start, headersEnd - start);
    // The line break before a delimiter belongs to the delimiter, not to the content. Searching
    // for both together keeps the two extra bytes out of an uploaded image.
    const auto next = body.find("\r\n" + delimiter, headersEnd + 4);
    if (next == std::string::npos) break;
    const auto n = headers.find("name=\"");
    if (n != std::string::npos) {
      const std::string name = headers.substr(n + 6, headers.find('"', n + 6) - n - 6);
      out[name] = body.substr(headersEnd + 4, next - headersEnd - 4);
    }
    // Steps over the line break only, so that `at` points at the delimiter again, as it did in the
    // first round.
    at = next + 2;
  }
  return out;
}

std::string queryValue(const std::string& query, const std::string& name) {
  return valueOf(OAuth1Signer::parseForm(query), name);
}

}  // namespace

// The server thread fills these in and releases them before it ends. The destructor uses just the
// context and the loop, to ask for the stop. Defining the struct here keeps GLib and libsoup types
// out of the header.
struct SocialStandIn::Loop {
  GMainContext* context = nullptr;
  GMainLoop* loop = nullptr;
  SoupServer* server = nullptr;
};

SocialStandIn::SocialStandIn(Options options) : options_(std::move(options)) {}

SocialStandIn::~SocialStandIn() {
  if (loop_) {
    // The quit is queued on the server's context instead of being called from here. If the thread
    // has not entered g_main_loop_run() yet, a direct quit would be lost, while the queued one
    // runs as soon as the loop does.
    g_main_context_invoke(
        loop_->context, [](gpointer data) -> gboolean {
          g_main_loop_quit(static_cast<GMainLoop*>(data));
          return G_SOURCE_REMOVE;
        },
        loop_->loop);
  }
  // Must happen before the members go: the request handler uses `this`, and destroying a joinable
  // std::thread ends the program.
  if (thread_.joinable()) thread_.join();
}

void SocialStandIn::start() {
  // A second call while serving does nothing. After a failed start loop_ is empty again, so
  // another attempt is possible.
  if (loop_) return;
  loop_ = std::make_unique<Loop>();
  std::mutex m;
  std::condition_variable ready;
  bool done = false;
  std::string error;
  thread_ = std::thread([this, &m, &ready, &done, &error] {
    Loop& l = *loop_;
    l.context = g_main_context_new();
    // libsoup attaches its sockets to the thread-default context, so this has to come before
    // listening. Otherwise they would land on the global context, which this loop never runs.
    g_main_context_push_thread_default(l.context);
    l.loop = g_main_loop_new(l.context, FALSE);
    l.server = soup_server_new("server-header", "vesk-social-standin", nullptr);
    // A null path registers the handler for every path. It runs on the server thread, so requests
    // are handled one at a time.
    soup_server_add_handler(
        l.server, nullptr,
        [](SoupServer*, SoupServerMessage* msg, const char* path, GHashTable*, gpointer data) {
          auto* self = static_cast<SocialStandIn*>(data);
          Request r;
          r.method = soup_server_message_get_method(msg);
          r.path = path;
          if (const char* q = g_uri_get_query(soup_server_message_get_uri(msg))) r.query = q;
          SoupMessageHeaders* in = soup_server_message_get_request_headers(msg);
          SoupMessageHeadersIter it;
          soup_message_headers_iter_init(&it, in);
          const char* name;
          const char* value;
          while (soup_message_headers_iter_next(&it, &name, &value)) r.headers.emplace_back(name, value);
          if (const char* ct = soup_message_headers_get_one(in, "Content-Type")) r.contentType = ct;
          GBytes* bytes = soup_message_body_flatten(soup_server_message_get_request_body(msg));
          gsize size = 0;
          const auto* data_ = static_cast<const char*>(g_bytes_get_data(bytes, &size));
          // Copied by length because an uploaded image can contain zero bytes; an empty body may
          // give a null pointer.
          if (data_) r.body.assign(data_, size);
          g_bytes_unref(bytes);
          Response out;
          try {
            out = self->handle(r);
          } catch (const std::exception& e) {
            out = Response{500, "text/plain", e.what(), {}};
          }
          if (out.silent) {
            // Without the pause libsoup would send an answer once the handler returns. Nothing
            // resumes the message, so the client waits until it gives up or the server goes away.
            soup_server_message_pause(msg);
            return;
          }
          if (out.drop) {
            // Stealing hands over the raw connection, which is closed before any response byte is
            // written. The reference is ours to release, and the message must not be touched
            // afterwards.
            GIOStream* stream = soup_server_message_steal_connection(msg);
            if (stream) {
              g_io_stream_close(stream, nullptr, nullptr);
              g_object_unref(stream);
            }
            return;
          }
          SoupMessageHeaders* headers = soup_server_message_get_response_headers(msg);
          for (const auto& [k, v] : out.headers) soup_message_headers_append(headers, k.c_str(), v.c_str());
          soup_server_message_set_status(msg, static_cast<guint>(out.status), nullptr);
          // The body is copied because `out` dies with this call, while libsoup writes the
          // response after it returns.
          soup_server_message_set_response(msg, out.contentType.c_str(), SOUP_MEMORY_COPY, out.body.data(),
                                           out.body.size());
        },
        this, nullptr);
    GError* err = nullptr;
    GInetAddress* local = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
    GSocketAddress* address = g_inet_socket_address_new(local, static_cast<guint16>(options_.port));
    g_object_unref(local);
    const bool listening = soup_server_listen(l.server, address, static_cast<SoupServerListenOptions>(0), &err);
    g_object_unref(address);
    if (listening) {
      // With port 0 the system picks the port, so the real one is read back from the server.
      // signatureValid() rebuilds the signed address from url_, so a client must sign with this
      // same host and port, not with another name for the loopback host.
      GSList* uris = soup_server_get_uris(l.server);
      const int port = uris ? g_uri_get_port(static_cast<GUri*>(uris->data)) : 0;
      g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
      url_ = "http://127.0.0.1:" + std::to_string(port);
    } else {
      error = err ? err->message : "cannot listen";
      if (err) g_error_free(err);
    }
    {
      std::lock_guard<std::mutex> lock(m);
      done = true;
    }
    ready.notify_one();
    // Blocks until the destructor quits the loop. When listening failed, the thread goes straight
    // on to release what it created.
    if (listening) g_main_loop_run(l.loop);
    soup_server_disconnect(l.server);
    g_object_unref(l.server);
    g_main_loop_unref(l.loop);
    g_main_context_pop_thread_default(l.context);
    g_main_context_unref(l.context);
  });
  std::unique_lock<std::mutex> lock(m);
  ready.wait(lock, [&] { return done; });
  // The thread runs no loop after a failure, so it can be joined at once. Clearing loop_ keeps the
  // destructor from queueing a quit on a released context.
  if (!error.empty()) {
    lock.unlock();
    thread_.join();
    loop_.reset();
    throw std::runtime_error("social stand-in: " + error);
  }
}

std::vector<std::string> SocialStandIn::seen() const {
  // The copy is made under the lock, since the server thread may be appending at the same time.
  std::lock_guard<std::mutex> lock(mutex_);
  return seen_;
}

int SocialStandIn::refused() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return refused_;
}

// When this is called without start(), url_ is still empty, and the addresses for signatures,
// pictures and the redirect fault are built from it as it is.
SocialStandIn::Response SocialStandIn::handle(const Request& r) {
  {
    // Recorded before any fault or check, so dropped and refused requests are listed too. The lock
    // ends with this block because twitter() takes the same mutex, which is not recursive.
    std::lock_guard<std::mutex> lock(mutex_);
    seen_.push_back(r.method + " " + r.path);
  }
  // The paths a fault applies to. The authorize and dialog pages are left out, so a test can pass
  // through them and still meet the fault in an API call.
  const bool api = r.path == "/oauth/request_token" || r.path == "/oauth/access_token" ||
                   r.path.rfind("/1.1/", 0) == 0 || r.path == "/me";
  // Comes before the signature check, so a faulty answer never changes the refused count.
  if (api && options_.fault != Fault::None) return faulty(r);
  if (r.path.rfind("/oauth/", 0) == 0 || r.path.rfind("/1.1/", 0) == 0) return twitter(r);
  if (r.path == "/images/standin_normal.png" || r.path == "/images/standin_bigger.png")
    return Response{200, "image/png", std::string(reinterpret_cast<const char*>(kPicture), sizeof kPicture), {}};
  return facebook(r);
}

SocialStandIn::Response SocialStandIn::faulty(const Request& r) const {
  Response out;
  switch (options_.fault) {
    case Fault::ServerError:
      out.status = 500;
      out.body = "internal error";
      break;
    // The status stays 200 here and for the huge body, so the client has to notice the problem
    // from the content.
    case Fault::Garbage:
      out.body = "\x01\x02 not an answer {{[";
      out.contentType = "application/json";
      break;
    case Fault::Drop:
      out.drop = true;
      break;
    case Fault::HugeBody:
      // 20 << 20 is 20,971,520 filler bytes; with the 12 of the prefix the body has 20,971,532.
      out.body = "oauth_token=" + std::string(20 << 20, 'x');
      break;
    case Fault::Redirect:
      out = redirect(url_ + r.path);  // to itself, for ever
      break;
    case Fault::Silence:
      out.silent = true;
      break;
    case Fault::None:
      break;
  }
  return out;
}

// The first call of the flow has no token yet and is signed with the consumer secret alone, hence
// the empty secret for an empty token.
std::string SocialStandIn::secretFor(const std::string& token) const {
  if (token.empty()) return "";
  if (token == REQUEST_TOKEN) return REQUEST_SECRET;
  if (token == ACCESS_TOKEN) return TOKEN_SECRET;
  return "\x01";  // no secret matches an unknown token
}

// Signs the request again with the expected secrets and compares the results. tokenOut receives
// the token, not its secret, and is set even when the comparison then fails, so it means something
// only when this returns true.
bool SocialStandIn::signatureValid(const Request& r, std::string& tokenOut) const {
  const auto oauth = oauthParams(headerOf(r, "Authorization"));
  const std::string signature = valueOf(oauth, "oauth_signature");
  if (signature.empty() || valueOf(oauth, "oauth_consumer_key") != options_.consumerKey ||
      valueOf(oauth, "oauth_signature_method") != "HMAC-SHA1" || valueOf(oauth, "oauth_nonce").empty())
    return false;
  tokenOut = valueOf(oauth, "oauth_token");
  OAuth1Signer::Params params = oauth;
  // Form fields are part of an OAuth 1.0a signature, while a multipart body is not, so a media
  // upload is signed without its content. Matching the prefix also accepts a charset after the
  // type.
  if (r.contentType.rfind("application/x-www-form-urlencoded", 0) == 0) {
    for (auto& p : OAuth1Signer::parseForm(r.body)) params.push_back(std::move(p));
  }
  OAuth1Signer signer(options_.consumerKey, options_.consumerSecret);
  signer.setToken(tokenOut, secretFor(tokenOut));
  const std::string address = url_ + r.path + (r.query.empty() ? "" : "?" + r.query);
  return signer.sign(r.method, address, params) == signature;
}

SocialStandIn::Response SocialStandIn::redirect(const std::string& location) {
  return Response{302, "text/html", "", {{"Location", location}}};
}

SocialStandIn::Response SocialStandIn::page(const std::string& title, const std::string& linkId,
                                            const std::string& href, const std::string& cancelHref) {
  std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
                     "</title></head><body><h1>" + title + "</h1><a id=\"" + linkId + "\" href=\"" + href +
                     "\">Approve</a>";
  // The ids let a test find the links. The authorize page passes no cancel address and so shows no
  // such link.
  if (!cancelHref.empty()) html += " <a id=\"cancel\" href=\"" + cancelHref + "\">Cancel</a>";
  html += "</body></html>";
  return Response{200, "text/html; charset=utf-8", html, {}};
}

void SocialStandIn::append(const std::string& file, const std::string& line) {
  // Without an out folder posts are still accepted and answered, just not written down.
  if (options_.outDir.empty()) return;
  std::filesystem::create_directories(options_.outDir);
  // The stream is a temporary that closes at the end of the statement, so the line is written out
  // before the caller builds its answer.
  std::ofstream(options_.outDir / file, std::ios::app) << line << "\n";
}

SocialStandIn::Response SocialStandIn::twitter(const Request& r) {
  const Response unauthorized{401, "application/json", R"({"errors":[{"code":32,"message":"Could not authenticate you."}]})", {}};
  // Handled before the signature check because a browser opens these pages, and it signs nothing.
  if (r.path == "/oauth/authorize" || r.path == "/oauth/approve") {
    const std::string token = queryValue(r.query, "oauth_token");
    std::string callback;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      callback = callback_;
    }
    // The callback is known only after a successful request-token call; until then even the right
    // token gets a 403.
    if (token != REQUEST_TOKEN || callback.empty()) return Response{403, "text/plain", "unknown request token", {}};
    // A callback that already has a query is extended: "/cb?x=1" becomes
    // "/cb?x=1&oauth_token=standin-request-token&oauth_verifier=standin-verifier".
    const std::string back = callback + (callback.find('?') == std::string::npos ? "?" : "&") +
                             "oauth_token=" + token + "&oauth_verifier=" + VERIFIER;
    if (options_.autoApprove || r.path == "/oauth/approve") return redirect(back);
    return page("Authorize app", "allow", "/oauth/approve?oauth_token=" + token);
  }
  std::string token;
  if (!signatureValid(r, token)) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counts signature failures only. The 401 answers further down, for a wrong token or verifier,
    // leave the count alone.
    ++refused_;
    return unauthorized;
  }
  const auto oauth = oauthParams(headerOf(r, "Authorization"));
  if (r.path == "/oauth/request_token" && r.method == "POST") {
    const std::string callback = valueOf(oauth, "oauth_callback");
    // This call starts the flow, so it must name a callback and must not carry a token.
    if (callback.empty() || !token.empty()) return unauthorized;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      callback_ = callback;
    }
    return Response{200, "text/plain",
                    std::string("oauth_token=") + REQUEST_TOKEN + "&oauth_token_secret=" + REQUEST_SECRET +
                        "&oauth_callback_confirmed=true",
                    {}};
  }
  if (r.path == "/oauth/access_token" && r.method == "POST") {
    if (token != REQUEST_TOKEN || valueOf(oauth, "oauth_verifier") != VERIFIER) return unauthorized;
    return Response{200, "text/plain",
                    std::string("oauth_token=") + ACCESS_TOKEN + "&oauth_token_secret=" + TOKEN_SECRET +
                        "&user_id=" + USER_ID + "&screen_name=" + SCREEN_NAME,
                    {}};
  }
  // Everything below needs the access token. A correctly signed call with the request token, or
  // with none, stops here, and an unknown path reaches the 404 only with the access token.
  if (token != ACCESS_TOKEN) return unauthorized;
  if (r.path == "/1.1/account/verify_credentials.json" && r.method == "GET") {
    Json user{{"id_str", USER_ID},
              {"name", USER_NAME},
              {"screen_name", SCREEN_NAME},
              {"profile_image_url", url_ + "/images/standin_normal.png"}};
    return Response{200, "application/json", user.dump(), {}};
  }
  if (r.path == "/1.1/media/upload.json" && r.method == "POST") {
    const auto parts = multipartParts(r.contentType, r.body);
    const auto media = parts.find("media");
    if (media == parts.end() || media->second.empty())
      return Response{400, "application/json", R"({"errors":[{"message":"media missing"}]})", {}};
    std::lock_guard<std::mutex> lock(mutex_);
    // There is a single slot: each upload replaces the last one, and all get the same media id,
    // 2000.
    mediaBytes_ = media->second;
    return Response{200, "application/json", R"({"media_id":2000,"media_id_string":"2000"})", {}};
  }
  if (r.path == "/1.1/statuses/update.json" && r.method == "POST") {
    const auto form = OAuth1Signer::parseForm(r.body);
    const std::string status = valueOf(form, "status");
    const std::string media = valueOf(form, "media_ids");
    // Checked before the counter moves, so a rejected tweet uses up no number.
    if (status.empty()) return Response{400, "application/json", R"({"errors":[{"message":"status missing"}]})", {}};
    std::string image;
    int n = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // The first tweet gets n = 1, and with it the file name "tweet_1.png" and the id "3001". The
      // image is copied under the lock so that the files can be written without holding it.
      n = ++tweets_;
      if (media == "2000") image = mediaBytes_;
    }
    Json line{{"status", status}, {"media_ids", media}};
    if (!image.empty() && !options_.outDir.empty()) {
      const std::string file = "tweet_" + std::to_string(n) + ".png";
      std::filesystem::create_directories(options_.outDir);
      // The image is written before its line is appended, so a reader who finds the line can
      // expect the file to be there already.
      std::ofstream(options_.outDir / file, std::ios::binary) << image;
      line["image"] = file;
    }
    append("tweets.jsonl", line.dump());
    return Response{200, "application/json", Json{{"id_str", std::to_string(3000 + n)}, {"text", status}}.dump(), {}};
  }
  return Response{404, "text/plain", "not found", {}};
}

SocialStandIn::Response SocialStandIn::facebook(const Request& r) {
  const auto query = OAuth1Signer::parseForm(r.query);
  if (r.path == "/dialog/oauth" || r.path == "/dialog/oauth/approve") {
    const std::string redirectUri = valueOf(query, "redirect_uri");
    if (redirectUri.empty() || valueOf(query, "client_id").empty())
      return Response{400, "text/plain", "redirect_uri and client_id are needed", {}};
    // The token travels in the fragment, which browsers do not send to a server, so the client has
    // to take it from the address it is redirected to. The state was decoded with the query and is
    // encoded again here.
    const std::string back = redirectUri + "#access_token=" + FACEBOOK_TOKEN + "&expires_in=3600&state=" +
                             OAuth1Signer::encode(valueOf(query, "state"));
    if (options_.autoApprove || r.path == "/dialog/oauth/approve") return redirect(back);
    // The query is passed on unchanged, so the approve request carries the same redirect_uri,
    // client_id and state and passes the same check.
    return page("Log in", "allow", "/dialog/oauth/approve?" + r.query,
                redirectUri + "?error=access_denied&state=" + OAuth1Signer::encode(valueOf(query, "state")));
  }
  if (r.path == "/me") {
    if (headerOf(r, "Authorization") != std::string("Bearer ") + FACEBOOK_TOKEN)
      return Response{401, "application/json", R"({"error":{"message":"Invalid OAuth access token."}})", {}};
    return Response{200, "application/json", Json{{"id", USER_ID}, {"name", USER_NAME}}.dump(), {}};
  }
  if (r.path == std::string("/") + USER_ID + "/picture")
    return Response{200, "image/png", std::string(reinterpret_cast<const char*>(kPicture), sizeof kPicture), {}};
  if (r.path == "/dialog/feed" || r.path == "/dialog/feed/post") {
    const std::string redirectUri = valueOf(query, "redirect_uri");
    if (redirectUri.empty()) return Response{400, "text/plain", "redirect_uri is needed", {}};
    if (options_.autoApprove || r.path == "/dialog/feed/post") {
      Json line = Json::object();
      // Every query field is recorded, redirect_uri included; a repeated name keeps its last
      // value.
      for (const auto& [k, v] : query) line[k] = v;
      append("feeds.jsonl", line.dump());
      // "/done" becomes "/done?post_id=1000_4000#_=_". The cancel link of the page below leads
      // back without a post_id, which is how a client tells the two apart.
      return redirect(redirectUri + (redirectUri.find('?') == std::string::npos ? "?" : "&") + "post_id=" +
                      USER_ID + "_4000#_=_");
    }
    return page("Post to feed", "post", "/dialog/feed/post?" + r.query, redirectUri + "#_=_");
  }
  // Also the answer for any path that no other route took, since handle() sends the remainder
  // here.
  return Response{404, "text/plain", "not found", {}};
}

}  // namespace vesk::testing::social
