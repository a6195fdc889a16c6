#include "main/StandInPageFactory.h"

#include <glib.h>

#include "runtime/services/Files.h"

namespace vesk::main {

namespace {

class StandInPage : public runtime::services::RecordingWebView {
 public:
  explicit StandInPage(runtime::core::MainLoop& loop) : RecordingWebView(loop), loop_(loop) {}

  void loadUrl(const std::string& url) override {
    RecordingWebView::loadUrl(url);
    if (!StandInPageFactory::pageSendsReady(url)) return;
    std::weak_ptr<bool> alive = alive_;
    const int token = ++tokens_;
    auto* self = this;
    loop_.setTimeout(50, [alive, self, url, token] {
      if (alive.expired() || self->location() != url) return;
      self->finishLoad();
      self->sendPageMessage(R"({"data":{"type":"ready"},"token":")" + std::to_string(token) + "\"}");
    });
  }
  void dispose() override {
    alive_.reset();
    RecordingWebView::dispose();
  }

 private:
  runtime::core::MainLoop& loop_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int tokens_ = 0;
};

}  // namespace

bool StandInPageFactory::pageSendsReady(const std::string& url) {
  const bool fileUrl = url.rfind("file://", 0) == 0;
  if (!fileUrl && url.rfind("/", 0) != 0) return false;
  std::string path = url.substr(0, url.find_first_of("?#"));
  char* file = fileUrl ? g_filename_from_uri(path.c_str(), nullptr, nullptr) : nullptr;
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
  created_.push_back(view);
  return view;
}

}  // namespace vesk::main
