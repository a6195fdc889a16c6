/*
 * Passes an allowed address to the desktop through GTK's asynchronous call. open returns before
 * the outcome is known, so true means the address was accepted and handed over; a later failure
 * reaches only the log.
 */
#include "runtime/services/GtkLinkOpener.h"

#include <gtk/gtk.h>

#include "runtime/core/Log.h"

namespace runtime::services {

bool GtkLinkOpener::open(const std::string& url) {
  if (!allowed(url)) {
    core::Log::warn("link not opened: not a web or mail address");
    return false;
  }
  GtkWindow* parent = nullptr;
  if (widget_) {
    // The root is null while the widget is in no window, and the request then goes out without a
    // parent.
    GtkRoot* root = gtk_widget_get_root(widget_);
    if (root && GTK_IS_WINDOW(root)) parent = GTK_WINDOW(root);
  }
  gtk_show_uri_full(
      parent, url.c_str(), GDK_CURRENT_TIME, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer) {
        GError* error = nullptr;
        if (!gtk_show_uri_full_finish(GTK_WINDOW(source), result, &error)) {
          core::Log::warn(std::string("link could not be opened: ") + (error ? error->message : "unknown error"));
          if (error) g_error_free(error);
        }
      },
      nullptr);
  return true;
}

}  // namespace runtime::services
