#include "app/datas/gallery/GalleryItemData.h"

#include "app/events/GalleryEvent.h"

namespace vesk::datas::gallery {

void GalleryItemData::setFav(bool value) {
  if (fav_ == value) return;
  fav_ = value;
  dispatch(events::GalleryEvent::UPDATE_FAV);
}

void GalleryItemData::setFavCount(long long value) {
  if (favCount_ == value) return;
  favCount_ = value;
  dispatch(events::GalleryEvent::UPDATE_FAV);
}

}  // namespace vesk::datas::gallery
