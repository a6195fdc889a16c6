/*
 * Turns a link, a request or bytes into a display bitmap. load picks the route by the kind of
 * source and, for links, by scheme; web answers and memory bytes pass through decoded, local files
 * are read directly. Each route ends in succeeded or failed, and failed calls load again until the
 * error limit is reached. _attempt ties an HTTP answer to the attempt that asked for it, so an
 * answer from before a retry, restart or unload changes nothing.
 */
#include "app/framework/command/net/LoadImage.h"

#include <exception>

#include "app/core/AppBindings.h"
#include "app/framework/utils/Error.h"
#include "runtime/bitmap/ImageCodec.h"
#include "runtime/core/Log.h"

namespace vesk::framework::command::net {

using runtime::core::Log;
using runtime::services::HttpRequest;
using runtime::services::HttpResponse;

namespace {
// rfind with position 0 can match only at index 0, so the rest of the text is not searched.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// "scheme:" at the start (letters, digits, + - .), as opposed to a local path.
std::string schemeOf(const std::string& link) {
  const auto colon = link.find(':');
  if (colon == std::string::npos || colon < 2) return {};  // none, or a drive letter
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = link[i];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!ok) return {};
  }
  std::string scheme = link.substr(0, colon);
  for (auto& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return scheme;
}
}  // namespace

LoadImage::LoadImage(std::string link, std::shared_ptr<runtime::services::HttpClient> client)
    : _source(std::move(link)), _client(std::move(client)) {}

LoadImage::LoadImage(HttpRequest request, std::shared_ptr<runtime::services::HttpClient> client)
    : _source(std::move(request)), _client(std::move(client)) {}

LoadImage::LoadImage(Bytes bytes) : _source(std::move(bytes)) {
  // The check reads the member because the parameter has already been moved from.
  if (std::get<Bytes>(_source).empty()) throw utils::Error();
}

LoadImage::~LoadImage() { cancelRequest(); }

std::string LoadImage::sourceText() const {
  if (const auto* link = std::get_if<std::string>(&_source)) return *link;
  if (const auto* request = std::get_if<HttpRequest>(&_source)) return request->url;
  return "ByteArray";
}

void LoadImage::execute() {
  Command::execute();
  // The request of an earlier run is stopped before the error count starts afresh. Old content
  // stays readable until this run succeeds or gives up.
  cancelRequest();
  _errorCount = 0;
  load();
}

void LoadImage::load() {
  ++_attempt;
  if (const auto* bytes = std::get_if<Bytes>(&_source)) {
    decoded(bytes->data(), bytes->size());
    return;
  }
  if (const auto* request = std::get_if<HttpRequest>(&_source)) {
    loadRequest(*request);
    return;
  }
  const auto& link = std::get<std::string>(_source);
  const std::string scheme = schemeOf(link);
  if (scheme == "http" || scheme == "https") {
    loadRequest(HttpRequest::get(link));
    return;
  }
  if (!scheme.empty() && scheme != "file") {
    // Only the web and local files are image sources.
    failed(ErrorKind::Security, "scheme " + scheme);
    return;
  }
  std::string path = link;
  if (scheme == "file") {
    path = link.substr(5);
    if (startsWith(path, "//")) path = path.substr(2);
  }
  std::shared_ptr<runtime::bitmap::BitmapData> bitmap;
  try {
    bitmap = runtime::bitmap::ImageCodec::readFile(path);
  } catch (const std::exception& e) {
    failed(ErrorKind::Io, e.what());
    return;
  }
  succeeded(std::move(bitmap));
}

void LoadImage::loadRequest(const HttpRequest& request) {
  auto client = _client ? _client : core::AppBindings::httpClient();
  if (!client) {
    failed(ErrorKind::Io, "no HTTP client");
    return;
  }
  // The callback holds only a weak pointer, so a request under way does not keep the command
  // alive.
  std::weak_ptr<Command> weak = weak_from_this();
  const auto attempt = _attempt;
  _requestId = client->send(request, [weak, attempt](const HttpResponse& response) {
    auto self = std::static_pointer_cast<LoadImage>(weak.lock());
    if (!self || attempt != self->_attempt) return;
    // The request is over; clearing its id keeps a later cancelRequest from cancelling it.
    self->_requestId = 0;
    if (!response.succeeded()) {
      // An answer that arrived with a bad status is reported by its number, one that never arrived
      // by its error text.
      self->failed(ErrorKind::Io, response.ok ? "status " + std::to_string(response.status) : response.error);
      return;
    }
    self->decoded(reinterpret_cast<const std::uint8_t*>(response.body.data()), response.body.size());
  });
  // Keeps the client that took the request, as cancelRequest needs it together with the id.
  _client = client;
}

void LoadImage::decoded(const std::uint8_t* bytes, std::size_t size) {
  std::shared_ptr<runtime::bitmap::BitmapData> bitmap;
  try {
    bitmap = runtime::bitmap::ImageCodec::decode(bytes, size);
  } catch (const std::exception& e) {
    // Undecodable data counts as a load error too, so a web image is requested again.
    failed(ErrorKind::Io, e.what());
    return;
  }
  succeeded(std::move(bitmap));
}

void LoadImage::succeeded(std::shared_ptr<runtime::bitmap::BitmapData> bitmap) {
  // The content is set before complete, so listeners of the completion can already read it.
  _content = std::make_shared<runtime::display::Bitmap>(std::move(bitmap));
  Log::debug("COMPLETE---------------------------------");
  Log::debug(sourceText());
  Log::debug("---------------------------------COMPLETE");
  complete();
}

void LoadImage::failed(ErrorKind kind, const std::string& why) {
  Log::debug(kind == ErrorKind::Io ? "_ioErrorHandler" : "_securityErrorHandler");
  Log::debug("image load failed: " + why);
  ++_errorCount;
  // Counts 1 and 2 load again, count 3 gives up. For memory bytes and local files the retry runs
  // inside this call, so the stack is at most three attempts deep.
  if (_errorCount < MAX_ERRORS) {
    load();
    return;
  }
  const char* name = kind == ErrorKind::Io ? "IO ERROR" : "SECURITY ERROR";
  Log::debug(std::string(name) + "---------------------------------");
  Log::debug(sourceText());
  Log::debug(std::string("---------------------------------") + name);
  _content.reset();
  complete();
}

void LoadImage::cancelRequest() {
  if (_requestId != 0 && _client) _client->cancel(_requestId);
  _requestId = 0;
}

void LoadImage::unload() {
  cancelRequest();
  // Makes an answer that still arrives fail the attempt test. The command is not completed by this
  // call.
  ++_attempt;
  _content.reset();
}

}  // namespace vesk::framework::command::net
