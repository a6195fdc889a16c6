#pragma once

#include <string>

#include "app/framework/models/Model.h"

namespace vesk::datas::gallery {

// One entry of the public gallery; its like state tells the screens when it changes.
class GalleryItemData : public framework::models::Model {
 public:
  std::string sku, galleryId, galleryImage1Url, galleryImage2Url, galleryImage3Url, galleryImage4Url,
      galleryImage5Url, galleryImage6Url, galleryImage7Url, userName, userImageUrl, purchasableFlag;

  bool fav() const { return fav_; }
  // Dispatches "gallery_update_fav" when the value changes.
  void setFav(bool value);
  long long favCount() const { return favCount_; }
  void setFavCount(long long value);

 private:
  bool fav_ = false;
  long long favCount_ = 0;
};

}  // namespace vesk::datas::gallery
