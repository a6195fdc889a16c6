#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/models/VeskModel.h"

namespace vesk::models::social {

class TwitterModel;
class FacebookModel;

// What is about to be shared, as the share buttons fill it before the share chooser opens,
// and the two uploads both social flows make before they post: the share image and the
// publication of a saved design in the gallery.
// A share overwrites the fields its caller sets; the others keep the values of an earlier one.
class SocialModel : public core::models::VeskModel {
 public:
  static constexpr const char* SHARE_TYPE_MY_DESIGN = "mydesign";
  static constexpr const char* SHARE_TYPE_GALLERY = "gallery";

  SocialModel();
  ~SocialModel() override;

  std::string shareType;
  std::string mode;
  std::string sku;
  std::string paintBy;
  std::string userName;
  std::string iconUrl;
  std::string sharePreviewPathA;
  std::string sharePreviewPathB;
  std::string shareInnerLeftPath;
  std::string shareInnerRightPath;
  std::string shareOuterLeftPath;
  std::string shareOuterRightPath;
  std::string shareTexturePath;
  std::string shareLensPath;

  // Second names of the two preview fields.
  const std::string& previewPathA() const { return sharePreviewPathA; }
  void setPreviewPathA(std::string path) { sharePreviewPathA = std::move(path); }
  const std::string& previewPathB() const { return sharePreviewPathB; }
  void setPreviewPathB(std::string path) { sharePreviewPathB = std::move(path); }

  // Set by uploadToSns: the address of the uploaded share image of the first preview.
  const std::string& shareImageUrl() const { return _shareImageUrl; }
  // Set by uploadToGalleries: the PNG bytes the tweet carries.
  const std::string& shareImageBytes() const { return _shareImageBytes; }

  const std::shared_ptr<TwitterModel>& twitter() const { return _twitter; }
  const std::shared_ptr<FacebookModel>& facebook() const { return _facebook; }

  // A flow starts a share with begin and ends it with end (the screen left); an answer that
  // arrives for an ended share does nothing.
  void beginShare();
  void endShare();
  bool sharing() const { return _sharing; }

  // A gallery share: both previews fetched into the temporary folder. A "file://" address is
  // taken as its native path; a local file outside the folders of shared images is refused.
  // An image that cannot be had stops the share (alert 076/077, then back).
  void makePreviewsLocal(std::function<void()> callback);
  // Frames and uploads the two share images; callback(true) once shareImageUrl is set,
  // callback(false) when the upload failed. A preview that cannot be read stops the share.
  void uploadToSns(std::function<void(bool)> callback);
  // Fills shareImageBytes and, for a saved design, publishes it in the gallery; callback()
  // when done, also after a failed publication (once its alert is closed).
  void uploadToGalleries(std::function<void()> callback);

  // Folders whose files a gallery share may upload (the order service's image store); the
  // temporary folder always counts.
  static void setSharedImageFolders(std::vector<std::filesystem::path> folders);
  static bool isSharedImagePath(const std::filesystem::path& path);

 private:
  // Alert 076/077; then callback, or, for a stop, back in the scene history.
  void uploadAlert(std::function<void()> then);
  void stop();
  bool current(int run) const { return _sharing && run == _run; }
  void publish(std::function<void()> callback);

  std::string _shareImageUrl;
  std::string _shareImageBytes;
  std::shared_ptr<TwitterModel> _twitter;
  std::shared_ptr<FacebookModel> _facebook;
  int _run = 0;
  bool _sharing = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vesk::models::social
