/*
 * Shows a native GTK file chooser and reports its outcome through the caller's callbacks.
 * browseForImage stores the callbacks and opens the chooser, GTK's response signal leads to
 * finish, and finish describes the file, tears the chooser down and queues the result on the main
 * loop. chooser_ doubles as the busy flag, and a weak pointer to alive_ lets a queued result
 * notice that its owner is gone.
 */
#include "runtime/services/GtkCameraRoll.h"

#include <gtk/gtk.h>

#include "runtime/core/Guard.h"
#include "runtime/core/MainLoop.h"

namespace runtime::services {

GtkCameraRoll::GtkCameraRoll(GtkWidget* anyWidgetOfTheWindow) : widget_(anyWidgetOfTheWindow) {}

GtkCameraRoll::~GtkCameraRoll() {
  *alive_ = false;
  if (chooser_) {
    // Disconnected first, so that closing the dialog cannot call back into an object being
    // destroyed.
    g_signal_handlers_disconnect_by_data(chooser_, this);
    gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(chooser_));
    g_object_unref(chooser_);
  }
}

bool GtkCameraRoll::browseForImage(Callbacks callbacks) {
  // One chooser at a time: a second call is refused before it can overwrite the pending callbacks.
  if (chooser_) return false;
  GtkWindow* parent = nullptr;
  if (widget_) {
    GtkRoot* root = gtk_widget_get_root(widget_);
    if (root && GTK_IS_WINDOW(root)) parent = GTK_WINDOW(root);
  }
  callbacks_ = std::move(callbacks);
  chooser_ = gtk_file_chooser_native_new("Choose a picture", parent, GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser_), TRUE);
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, "Pictures");
  gtk_file_filter_add_mime_type(filter, "image/*");
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(chooser_), filter);
  g_object_unref(filter);
  if (const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES)) {
    GFile* folder = g_file_new_for_path(pictures);
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser_), folder, nullptr);
    g_object_unref(folder);
  }
  g_signal_connect(chooser_, "response", G_CALLBACK(&GtkCameraRoll::onResponse), this);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser_));
  return true;
}

void GtkCameraRoll::onResponse(GtkFileChooserNative*, int response, void* self) {
  static_cast<GtkCameraRoll*>(self)->finish(response);
}

bool GtkCameraRoll::describe(GFile* file, MediaPick& pick, std::string& error) {
  char* path = file ? g_file_get_path(file) : nullptr;
  if (!path) {
    error = file ? "the chosen item is not a local file" : "nothing was chosen";
    return false;
  }
  // The path is stored before the query below, so pick already holds it even when that query fails
  // and the result is false.
  pick = MediaPick{path, "", ""};
  g_free(path);
  GError* err = nullptr;
  GFileInfo* info =
      g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, &err);
  if (!info) {
    error = err ? err->message : "the chosen item cannot be read";
    if (err) g_error_free(err);
    return false;
  }
  if (const char* type = g_file_info_get_content_type(info)) {
    char* mime = g_content_type_get_mime_type(type);
    // The raw content type is kept when GLib knows no MIME type for it; g_free accepts the null.
    pick.contentType = mime ? mime : type;
    g_free(mime);
  }
  g_object_unref(info);
  pick.mediaType = mediaTypeOf(pick.contentType);
  return true;
}

void GtkCameraRoll::finish(int response) {
  // The members are emptied before any callback is queued, so browsing() is already false when the
  // result arrives and the callback may open a new chooser.
  GtkFileChooserNative* chooser = chooser_;
  chooser_ = nullptr;
  Callbacks cb = std::move(callbacks_);
  callbacks_ = {};
  MediaPick pick;
  std::string error;
  bool picked = false;
  if (response == GTK_RESPONSE_ACCEPT) {
    GFile* file = gtk_file_chooser_get_file(GTK_FILE_CHOOSER(chooser));
    picked = describe(file, pick, error);
    if (file) g_object_unref(file);
  }
  gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(chooser));
  g_object_unref(chooser);
  // Results arrive from the loop like every other notice, never inside GTK's signal. A zero
  // timer rather than post(): GLib runs an invoked task at once when called on its own thread.
  std::weak_ptr<bool> alive = alive_;
  core::MainLoop::current().setTimeout(0, [alive, cb, pick, error, picked, response] {
    if (alive.expired()) return;
    // At most one callback runs. Accepting a remote file gives picked false and a message, so
    // error is called; closing the dialog leaves the message empty with another response, so
    // cancel is called.
    if (picked) {
      if (cb.select) cb.select(pick);
    } else if (!error.empty()) {
      if (cb.error) cb.error(error);
    } else if (response == GTK_RESPONSE_ACCEPT) {
      if (cb.error) cb.error("nothing was chosen");
    } else {
      if (cb.cancel) cb.cancel();
    }
  });
}

}  // namespace runtime::services
