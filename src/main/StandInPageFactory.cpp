/*
 * Plays the part of a browser for pages nobody sees. loadUrl() takes one of two ways: a web
 * address is requested and followed redirect by redirect, while a local page containing a ready
 * call gets a finished load and a ready message after a short delay. Both end in callbacks that
 * first check that the view still lives and is still at the address they were started for. The
 * factory keeps the views it makes, so shownLocalPage() can search them.
 */
#include "main/StandInPageFactory.h"

#include <glib.h>

#include "runtime/services/Files.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/HttpRequest.h"

namespace vesk::main {

namespace {

class StandInPage : public runtime::services::RecordingWebView {
 public:
  explicit StandInPage(runtime::core::MainLoop& loop) : RecordingWebView(loop), loop_(loop) {}

  void loadUrl(const std::string& url) override {
    RecordingWebView::loadUrl(url);
    if (isWeb(url)) {
      fetch(url, 0);
      return;
    }
    if (!StandInPageFactory::pageSendsReady(url)) return;
    std::weak_ptr<bool> alive = alive_;
    // A fresh number for each load keeps the ready messages of two loads of one page distinct.
    const int token = ++tokens_;
    auto* self = this;
    loop_.setTimeout(50, [alive, self, url, token] {
      // The order matters: self is a raw pointer and may only be used once alive is known to hold.
      if (alive.expired() || self->location() != url) return;
      self->finishLoad();
      self->sendPageMessage(R"({"data":{"type":"ready"},"token":")" + std::to_string(token) + "\"}");
    });
  }
  void dispose() override {
    // This is the only lasting strong reference, so dropping it turns waiting callbacks into
    // no-ops even while the factory still holds the view.
    alive_.reset();
    RecordingWebView::dispose();
  }

 private:
  static bool isWeb(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

  // A web address is fetched as a browser would, without showing it: each redirect is
  // announced as a location change the app may cancel, then followed.
  void fetch(const std::string& url, int hops) {
    if (!runtime::services::HostServices::hasCurrent() || !runtime::services::HostServices::current().http) return;
    auto request = runtime::services::HttpRequest::get(url);
    request.followRedirects = false;
    std::weak_ptr<bool> alive = alive_;
    auto* self = this;
    runtime::services::HostServices::current().http->send(
        std::move(request), [alive, self, url, hops](const runtime::services::HttpResponse& r) {
          if (alive.expired() || self->location() != url) return;
          const std::string next = r.header("Location");
          // hops starts at 0, so at most ten redirects are followed. A later one, or one with no
          // Location, falls to the branches below.
          if (r.ok && r.status >= 300 && r.status < 400 && !next.empty() && hops < 10) {
            const std::string target = resolve(url, next);
            // The app can react to the announcement by disposing of the view, so alive is tested
            // again before fetching. A target with another scheme is announced but not requested.
            if (self->navigate(target) && !alive.expired() && isWeb(target)) self->fetch(target, hops + 1);
          } else if (r.succeeded()) {
            self->finishLoad();
          } else {
            self->failLoad(r.ok ? "HTTP " + std::to_string(r.status) : r.error);
          }
        });
  }

  // A Location relative to the address it came from.
  static std::string resolve(const std::string& base, const std::string& location) {
    if (isWeb(location) || location.find(':') != std::string::npos) return location;
    const auto scheme = base.find("://");
    const auto hostEnd = base.find('/', scheme + 3);
    const std::string origin = base.substr(0, hostEnd);
    if (!location.empty() && location[0] == '/') return origin + location;
    // The query is cut first because it may contain slashes, then the last path segment is
    // replaced: from /a/b?x=1, a Location of c leads to /a/c.
    const std::string path = base.substr(0, base.find_first_of("?#"));
    return path.substr(0, path.rfind('/') + 1) + location;
  }

  runtime::core::MainLoop& loop_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int tokens_ = 0;
};

}  // namespace

// Searches the text of the page file itself for either ready call; a file that cannot be read
// counts as sending none.
bool StandInPageFactory::pageSendsReady(const std::string& url) {
  const bool fileUrl = url.rfind("file://", 0) == 0;
  if (!fileUrl && url.rfind("/", 0) != 0) return false;
  std::string path = url.substr(0, url.find_first_of("?#"));
  char* file = fileUrl ? g_filename_from_uri(path.c_str(), nullptr, nullptr) : nullptr;
  // If GLib rejects the address, the 7 characters of the file prefix are cut off instead. Copying
  // with g_strdup lets the one g_free below serve both cases.
  if (!file) file = g_strdup(fileUrl ? path.substr(7).c_str() : path.c_str());
  auto text = runtime::services::Files::read(file);
  g_free(file);
  return text && (text->find("api.ready") != std::string::npos ||
                  text->find("VeskExternalInterface.ready") != std::string::npos);
}

std::shared_ptr<runtime::services::RecordingWebView> StandInPageFactory::shownLocalPage() const {
  for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
    const auto& view = *it;
    if (view->disposed() || !view->attached() || !view->visible()) continue;
    const std::string at = view->location();
    if (at.rfind("file://", 0) == 0 || at.rfind("/", 0) == 0) return view;
  }
  return nullptr;
}

std::shared_ptr<runtime::services::WebView> StandInPageFactory::create() {
  auto view = std::make_shared<StandInPage>(loop_);
  // Disposed views stay in this list too, which is why shownLocalPage() has to skip them.
  created_.push_back(view);
  return view;
}

}  // namespace vesk::main
