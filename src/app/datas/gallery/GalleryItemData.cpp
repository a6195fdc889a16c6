/*
 * Loads a gallery entry's icon, then its picture, and reports the end with one LOAD_COMPLETE
 * event. The handlers bound in the constructor drive the chain: the end of the icon load starts
 * the picture, whose end sets the flags and dispatches. COMPLETE and ERROR share a handler, so a
 * failed image does not stall the entry, and isLoaded_ means finished rather than successful. The
 * round icon is composed on first request and kept until unload or dispose.
 */
#include "app/datas/gallery/GalleryItemData.h"

#include <cairo.h>

#include <algorithm>

#include "app/events/GalleryEvent.h"
#include "app/media/VeskImageLoader.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::datas::gallery {

using runtime::bitmap::BitmapData;

GalleryItemData::GalleryItemData()
    : iconLoader_(std::make_shared<media::VeskImageLoader>()),
      pictureLoader_(std::make_shared<media::VeskImageLoader>()) {
  // The loaders belong to this record and never outlive it, so the handlers may hold `this`.
  iconHandler_ = framework::models::makeHandler([this] { iconEnded(); });
  pictureHandler_ = framework::models::makeHandler([this] { pictureEnded(); });
  iconLoader_->add(media::VeskImageLoader::COMPLETE, iconHandler_);
  iconLoader_->add(media::VeskImageLoader::ERROR, iconHandler_);
  pictureLoader_->add(media::VeskImageLoader::COMPLETE, pictureHandler_);
  pictureLoader_->add(media::VeskImageLoader::ERROR, pictureHandler_);
}

GalleryItemData::~GalleryItemData() { dispose(); }

void GalleryItemData::setFav(bool value) {
  if (fav_ == value) return;
  fav_ = value;
  dispatch(events::GalleryEvent::UPDATE_FAV);
}

void GalleryItemData::setFavCount(long long value) {
  // Clamped before the comparison: -3 becomes 0 and 5,000,000,000 becomes 4294967295. A value that
  // clamps to the stored count sends no event.
  const auto count = static_cast<std::uint32_t>(std::clamp<long long>(value, 0, UINT32_MAX));
  if (favCount_ == count) return;
  favCount_ = count;
  dispatch(events::GalleryEvent::UPDATE_FAV);
}

void GalleryItemData::load() {
  if (!iconLoader_) return;
  isLoaded_ = false;
  loading_ = true;
  if (userImageUrl.empty()) {
    // No address is a failed icon: go on to the picture.
    iconEnded();
    return;
  }
  iconLoader_->load(userImageUrl);
}

void GalleryItemData::iconEnded() {
  if (!pictureLoader_) return;
  if (galleryImage1Url.empty()) {
    pictureEnded();
    return;
  }
  pictureLoader_->load(galleryImage1Url);
}

void GalleryItemData::pictureEnded() {
  // The flags are set before the dispatch, so listeners see the finished state.
  isLoaded_ = true;
  loading_ = false;
  dispatch(events::GalleryEvent::LOAD_COMPLETE);
}

// Keeps the loaders and listeners, so load can run again; dispose gives both up.
void GalleryItemData::unload() {
  if (iconLoader_) iconLoader_->unload();
  if (pictureLoader_) pictureLoader_->unload();
  if (iconData_) iconData_->dispose();
  iconData_.reset();
  isLoaded_ = false;
  loading_ = false;
}

void GalleryItemData::dispose() {
  if (iconLoader_) iconLoader_->dispose();
  if (pictureLoader_) pictureLoader_->dispose();
  // The null loaders are what load, iconEnded and bitmapData test for, and they let the destructor
  // call dispose a second time.
  iconLoader_.reset();
  pictureLoader_.reset();
  if (iconData_) iconData_->dispose();
  iconData_.reset();
  isLoaded_ = false;
  loading_ = false;
  removeAll();
}

std::shared_ptr<BitmapData> GalleryItemData::bitmapData() const {
  return pictureLoader_ ? pictureLoader_->bitmapData() : nullptr;
}

// Built once and shared by all records: a white square with a transparent disc, so it must not be
// altered.
const std::shared_ptr<BitmapData>& GalleryItemData::iconMask() {
  static const std::shared_ptr<BitmapData> mask = [] {
    auto m = std::make_shared<BitmapData>(ICON_SIZE, ICON_SIZE, true, 0xFFFFFFFF);
    cairo_t* cr = cairo_create(m->surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, ICON_RADIUS, ICON_RADIUS, ICON_RADIUS, 0, 2 * 3.14159265358979323846);
    cairo_fill(cr);
    cairo_destroy(cr);
    m->markDirty();
    return m;
  }();
  return mask;
}

std::shared_ptr<BitmapData> GalleryItemData::composeIcon(const BitmapData& icon) {
  auto out = std::make_shared<BitmapData>(ICON_SIZE, ICON_SIZE, false, 0xFFFF0000);
  runtime::bitmap::DrawOptions options;
  // Scaled by width alone, which keeps the proportions: an icon twice ICON_SIZE wide gets 0.5 on
  // both axes.
  const double s = static_cast<double>(ICON_SIZE) / icon.width();
  options.matrix.scale(s, s);
  options.smoothing = true;
  out->draw(icon, options);
  // Drawn last, so the white corners cover the icon and only the disc shows it.
  out->draw(*iconMask(), runtime::bitmap::DrawOptions{});
  return out;
}

std::shared_ptr<BitmapData> GalleryItemData::iconData() {
  if (iconData_) return iconData_;
  // The width test protects the division in composeIcon.
  if (!iconLoader_ || !iconLoader_->bitmapData() || iconLoader_->bitmapData()->width() <= 0) return nullptr;
  iconData_ = composeIcon(*iconLoader_->bitmapData());
  return iconData_;
}

}  // namespace vesk::datas::gallery
