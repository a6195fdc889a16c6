#pragma once

#include <functional>
#include <string>

namespace runtime::services {

// The item the customer picked: its native path and media type ("image" for pictures, else
// "video" or "unknown"), with the content type when known ("image/png" ...).
struct MediaPick {
  std::string path;
  std::string mediaType;
  std::string contentType;
};

// Picking one item from the device's pictures. Exactly one of the three callbacks follows each
// accepted browse, later from the main loop.
class CameraRoll {
 public:
  struct Callbacks {
    std::function<void(const MediaPick&)> select;
    std::function<void()> cancel;
    std::function<void(const std::string& message)> error;
  };
  virtual ~CameraRoll() = default;

  virtual bool supportsBrowseForImage() const = 0;
  // Returns false (no callback follows) when picking is not supported or a pick is under way.
  virtual bool browseForImage(Callbacks callbacks) = 0;
  virtual bool browsing() const = 0;

  // "image" for image/* content types, "video" for video/*, else "unknown".
  static std::string mediaTypeOf(const std::string& contentType);
};

}  // namespace runtime::services
