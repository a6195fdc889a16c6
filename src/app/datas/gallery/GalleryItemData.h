#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/framework/models/Model.h"

namespace runtime::bitmap {
class BitmapData;
}
namespace vesk::media {
class VeskImageLoader;
}

namespace vesk::datas::gallery {

// One published design of the public gallery: its addresses, author and like state, and the
// author icon and picture it loads when a list row first shows it. Tells "gallery_update_fav"
// when its like state changes and "gallery_load_complete" when its picture load has ended.
class GalleryItemData : public framework::models::Model {
 public:
  static constexpr int ICON_SIZE = 143;
  static constexpr double ICON_RADIUS = 71;

  GalleryItemData();
  ~GalleryItemData() override;
  GalleryItemData(const GalleryItemData&) = delete;
  GalleryItemData& operator=(const GalleryItemData&) = delete;

  std::string sku, galleryId, galleryImage1Url, galleryImage2Url, galleryImage3Url, galleryImage4Url,
      galleryImage5Url, galleryImage6Url, galleryImage7Url, userName, userImageUrl;
  std::int32_t purchasableFlag = 0;
  // Set when the entry is opened: the SKU names a sunglass frame.
  bool sunglassFlag = false;

  bool fav() const { return fav_; }
  // Dispatches "gallery_update_fav" when the value changes.
  void setFav(bool value);
  // Likes of other customers. A count below 0 (a reply whose like count leaves out the
  // customer's own like) is taken as 0.
  std::uint32_t favCount() const { return favCount_; }
  void setFavCount(long long value);
  // The service's like count: favCount, plus the customer's own like.
  std::uint32_t favDisplayCount() const { return favCount_ + (fav_ ? 1u : 0u); }

  // Icon first, then the picture; each ends with or without its image. Asked again before
  // the picture has ended, the icon load starts over.
  void load();
  bool isLoaded() const { return isLoaded_; }
  bool isLoading() const { return loading_; }
  // Lets go of the decoded picture and icon; a later load() reads them again.
  void unload();
  void dispose();

  // The picture (image 1), or null.
  std::shared_ptr<runtime::bitmap::BitmapData> bitmapData() const;
  // The author icon in a circle on white, 143 x 143 and opaque, built on the first read after
  // the icon has loaded and kept; null without an icon.
  std::shared_ptr<runtime::bitmap::BitmapData> iconData();

  // The white square with the round hole laid over every icon (made once for the run).
  static const std::shared_ptr<runtime::bitmap::BitmapData>& iconMask();
  // An icon scaled to the square's width from its top left over red, under the mask.
  static std::shared_ptr<runtime::bitmap::BitmapData> composeIcon(const runtime::bitmap::BitmapData& icon);

 private:
  void iconEnded();
  void pictureEnded();

  bool fav_ = false;
  std::uint32_t favCount_ = 0;
  bool isLoaded_ = false;
  bool loading_ = false;
  std::shared_ptr<media::VeskImageLoader> iconLoader_;
  std::shared_ptr<media::VeskImageLoader> pictureLoader_;
  std::shared_ptr<runtime::bitmap::BitmapData> iconData_;
  framework::models::Handler iconHandler_;
  framework::models::Handler pictureHandler_;
};

}  // namespace vesk::datas::gallery
