#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/framework/models/AbstractModel.h"

namespace runtime::bitmap {
class BitmapData;
}

namespace vesk::media {

class VeskImageLoader;

// One photo from the camera roll, decoded: the steps both photo tools share. At most one pick
// runs at a time; every outcome clears the browsing flag and, on iOS, puts the status bar back
// to light content. A pick that is not an image, cannot be read or cannot be decoded is an
// error. Outcomes arrive later from the main loop.
class CameraRollPicker : public std::enable_shared_from_this<CameraRollPicker> {
 public:
  using Bitmap = std::shared_ptr<runtime::bitmap::BitmapData>;
  struct Callbacks {
    std::function<void(const Bitmap&)> loaded;
    std::function<void()> cancel;
    std::function<void()> error;
  };
  // The style the app starts with.
  static constexpr int LIGHT_CONTENT = 2;

  explicit CameraRollPicker(Callbacks callbacks);
  ~CameraRollPicker();
  CameraRollPicker(const CameraRollPicker&) = delete;
  CameraRollPicker& operator=(const CameraRollPicker&) = delete;

  static bool supportsBrowseForImage();
  // Opens the camera roll; does nothing without one or while a pick runs.
  void brows();
  bool browsing() const { return _browsing; }
  // Stops a decode under way and releases the loader's bitmap.
  void unload();

 private:
  void selected(const std::string& path, const std::string& mediaType);
  void fail();
  static void restoreStatusBar();

  Callbacks _callbacks;
  bool _browsing = false;
  std::shared_ptr<VeskImageLoader> _loader;
  framework::models::Handler _completeHandler, _errorHandler;
};

}  // namespace vesk::media
