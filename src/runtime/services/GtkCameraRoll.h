#pragma once

#include <memory>

#include "runtime/services/CameraRoll.h"

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkFileChooserNative GtkFileChooserNative;
typedef struct _GFile GFile;

namespace runtime::services {

// The desktop's stand-in for the camera roll: a GTK file chooser over the window, filtered to
// images and opened in the user's pictures folder.
class GtkCameraRoll : public CameraRoll {
 public:
  // Any widget of the app's window (the chooser is modal to that window); may be null.
  explicit GtkCameraRoll(GtkWidget* anyWidgetOfTheWindow);
  ~GtkCameraRoll() override;

  bool supportsBrowseForImage() const override { return true; }
  bool browseForImage(Callbacks callbacks) override;
  bool browsing() const override { return chooser_ != nullptr; }
  // What a chosen file is: its path, content type and media type; false (with a message) when
  // it is not a readable local file.
  static bool describe(GFile* file, MediaPick& pick, std::string& error);
  // The open chooser, or null (for tests that answer it).
  GtkFileChooserNative* chooser() const { return chooser_; }

 private:
  static void onResponse(GtkFileChooserNative* chooser, int response, void* self);
  void finish(int response);

  GtkWidget* widget_;
  GtkFileChooserNative* chooser_ = nullptr;
  Callbacks callbacks_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace runtime::services
