/*
 * Holds the part of a web view that does not depend on the native engine: turning a function call
 * into a script, and passing notices to the registered handlers.
 */
#include "runtime/services/WebView.h"

#include "runtime/core/Guard.h"
#include "runtime/services/ScriptLiteral.h"

namespace runtime::services {

void WebView::callFunction(const std::string& function, const std::string& argument, ScriptCallback callback) {
  runScript(ScriptLiteral::call(function, argument), std::move(callback));
}

void WebView::notifyChanging(LocationChanging& change) {
  ChangingHandler h = changing_;
  // With no handler set the change is left as it came, so nothing here cancels the navigation.
  if (h) core::guard("web view location changing", [&] { h(change); });
}

void WebView::notifyChanged(const std::string& location) {
  LocationHandler h = changed_;
  if (h) core::guard("web view location changed", [&] { h(location); });
}

void WebView::notifyError(const std::string& location, const std::string& message) {
  ErrorHandler h = error_;
  if (h) core::guard("web view load error", [&] { h(location, message); });
}

void WebView::notifyComplete(const std::string& location) {
  LocationHandler h = complete_;
  if (h) core::guard("web view load complete", [&] { h(location); });
}

// A notice already being delivered still completes, since it runs on its own copy of the handler.
void WebView::clearHandlers() {
  changing_ = nullptr;
  changed_ = nullptr;
  error_ = nullptr;
  complete_ = nullptr;
}

}  // namespace runtime::services
