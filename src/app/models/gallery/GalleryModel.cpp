#include "app/models/gallery/GalleryModel.h"

#include "app/Vesk.h"
#include "app/datas/gallery/GalleryItemData.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/models/custom/view3d/View3dModel.h"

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

void GalleryModel::clear() {
  position = 0;
  for (auto& item : _dataList) item->dispose();
  _dataList = {};
  selectedData.reset();
}

void GalleryModel::releaseFarFrom(const std::vector<Item>& items, long first) {
  const long n = static_cast<long>(items.size());
  for (long j = 0; j < n; ++j) {
    if (j >= first - KEEP_LOADED && j < first + ITEM_MAX + KEEP_LOADED) continue;
    const auto& item = items[static_cast<std::size_t>(j)];
    if (item->isLoaded() || item->isLoading()) item->unload();
  }
}

}  // namespace vesk::models::gallery
