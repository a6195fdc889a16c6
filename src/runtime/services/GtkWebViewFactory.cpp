/*
 * Builds web views sized to the host's frame, with both public creators ending in make. A host
 * without an overlay makes creation throw.
 */
#include "runtime/services/GtkWebViewFactory.h"

#include <stdexcept>

#include "runtime/host/HostContext.h"
#include "runtime/services/GtkWebView.h"

namespace runtime::services {

std::shared_ptr<WebView> GtkWebViewFactory::create() { return make(false); }

std::shared_ptr<WebView> GtkWebViewFactory::createEphemeral() { return make(true); }

std::shared_ptr<WebView> GtkWebViewFactory::make(bool ephemeral) {
  GtkWidget* overlay = host_.overlay();
  if (!overlay) throw std::logic_error("GtkWebViewFactory: the host has no overlay (headless)");
  // The view keeps this pointer and asks for the scale at each layout, so the host must outlive
  // the views.
  host::HostContext* host = &host_;
  return std::make_shared<GtkWebView>(overlay, host_.width(), host_.height(), [host] { return host->displayScale(); },
                                      ephemeral);
}

}  // namespace runtime::services
