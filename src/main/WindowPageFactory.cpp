/*
 * Remembers the web views it hands out by weak reference, so this list never keeps one alive, and
 * has the newest local page on show send a message.
 */
#include "main/WindowPageFactory.h"

#include <algorithm>

#include "runtime/services/ScriptLiteral.h"

namespace vesk::main {

std::shared_ptr<runtime::services::WebView> WindowPageFactory::keep(std::shared_ptr<runtime::services::WebView> view) {
  // Dropping expired entries at each creation keeps the list from growing without end.
  created_.erase(std::remove_if(created_.begin(), created_.end(), [](const auto& w) { return w.expired(); }),
                 created_.end());
  if (view) created_.push_back(view);
  return view;
}

std::shared_ptr<runtime::services::WebView> WindowPageFactory::shownLocalPage() const {
  for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
    auto view = it->lock();
    if (view && !view->disposed() && view->attached() && view->visible() && view->location().rfind("file:", 0) == 0)
      return view;
  }
  return nullptr;
}

bool WindowPageFactory::sendPageMessage(const std::string& json) const {
  auto view = shownLocalPage();
  if (!view) return false;
  // quote() makes json a script literal; encodeURIComponent then escapes it for the address.
  view->runScript("location.href = 'about:' + encodeURIComponent(" + runtime::services::ScriptLiteral::quote(json) +
                  ");");
  return true;
}

}  // namespace vesk::main
