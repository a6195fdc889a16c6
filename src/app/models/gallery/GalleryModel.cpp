/*
 * Keeps the gallery entries in the order the service returns them and passes paging and likes on
 * to the SDK. load() starts a new list and next() extends it, both through append(), which drops
 * null entries so that the loops elsewhere can dereference without a check. A like changes the
 * entry first and is rolled back from the service's callback.
 */
#include "app/models/gallery/GalleryModel.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/gallery/GalleryItemData.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/social/SocialModel.h"
#include "app/utils/RowRecycler.h"
#include "runtime/core/Log.h"

namespace vesk::models::gallery {

namespace {
std::shared_ptr<external::sdk::VeskSdk> sdk() {
  if (auto s = Vesk::sdk()) return s;
  return external::sdk::VeskSdk::shared();
}
}  // namespace

GalleryModel::GalleryModel() : _view3d(std::make_shared<custom::view3d::View3dModel>()) { clear(); }

GalleryModel::~GalleryModel() {
  for (auto& item : _dataList) item->dispose();
}

void GalleryModel::append(std::vector<Item> items) {
  for (auto& item : items)
    if (item) _dataList.push_back(std::move(item));
}

void GalleryModel::load() {
  _dataList = {};
  auto s = sdk();
  if (!s) return;
  if (auto page = s->getGalleries()) append(std::move(*page));
}

void GalleryModel::next() {
  auto s = sdk();
  if (!s) return;
  if (auto page = s->nextGalleries()) append(std::move(*page));
}

// Entries are disposed and not just released, because a screen may still hold a shared pointer to
// one of them.
void GalleryModel::clear() {
  position = 0;
  for (auto& item : _dataList) item->dispose();
  _dataList = {};
  selectedData.reset();
}

void GalleryModel::releaseFarFrom(const std::vector<Item>& items, long first) {
  const long n = static_cast<long>(items.size());
  for (long j = 0; j < n; ++j) {
    if (utils::RowRecycler::isNear(j, first, ITEM_MAX, KEEP_LOADED)) continue;
    const auto& item = items[static_cast<std::size_t>(j)];
    // Entries still loading are let go too, not only those already decoded. With first = 20 the
    // shown rows are 20 to 24, and KEEP_LOADED widens that range on both sides.
    if (item->isLoaded() || item->isLoading()) item->unload();
  }
}

void GalleryModel::toggleFav(const std::shared_ptr<datas::gallery::GalleryItemData>& item,
                             std::function<void()> onRefused) {
  if (!item) return;
  auto s = sdk();
  const bool liked = !item->fav();
  item->setFav(liked);
  // Without an SDK the new state simply stays on the entry and nothing is sent.
  if (!s) return;
  // A like the service did not take is taken back (heart and count as they were) and told.
  std::weak_ptr<datas::gallery::GalleryItemData> weak = item;
  auto done = [weak, liked, onRefused](bool ok) {
    if (ok) return;
    auto held = weak.lock();
    // Rolls back only while the entry still has the state this request set. After a like and a
    // quick unlike, a late refusal of the like finds fav() false against liked true and leaves the
    // later choice alone.
    if (!held || held->fav() != liked) return;
    held->setFav(!liked);
    runtime::core::Log::warn("[GalleryModel] the like was not taken");
    Vesk::model().alert(VeskStr::getStringById("059"), VeskStr::getStringById("060"));
    if (onRefused) onRefused();
  };
  if (liked)
    s->saveMyFavoriteGallery(item->galleryId, done);
  else
    s->deleteMyFavoriteGallery(item->galleryId, done);
}

void GalleryModel::fillShare(social::SocialModel& social, const datas::gallery::GalleryItemData& item) {
  social.paintBy = item.userName;
  social.userName = item.userName;
  social.setPreviewPathA(item.galleryImage1Url);
  social.setPreviewPathB(item.galleryImage2Url);
  social.shareInnerLeftPath = item.galleryImage3Url;
  social.shareInnerRightPath = item.galleryImage4Url;
  social.shareOuterLeftPath = item.galleryImage5Url;
  social.shareOuterRightPath = item.galleryImage6Url;
  social.shareTexturePath = item.galleryImage7Url;
  social.iconUrl = item.userImageUrl;
  social.shareType = social::SocialModel::SHARE_TYPE_GALLERY;
}

// Without a dash, find() gives npos and the whole string is compared: "TVA-01" and "TVA" match,
// "TVAX-01" does not.
bool GalleryModel::isSunglassSku(const std::string& sku) { return sku.substr(0, sku.find('-')) == "TVA"; }

}  // namespace vesk::models::gallery
