#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/models/VeskModel.h"

namespace vesk::datas::gallery {
class GalleryItemData;
}
namespace vesk::models::custom::view3d {
class View3dModel;
}
namespace vesk::models::social {
class SocialModel;
}

namespace vesk::models::gallery {

// The public gallery as the list screens share it: the entries in service order, page by
// page, the list's scroll state, the entry chosen last and the gallery's own 3D preview.
class GalleryModel : public core::models::VeskModel {
 public:
  using Item = std::shared_ptr<datas::gallery::GalleryItemData>;

  static constexpr int DISPLAY_MAX = 10;
  static constexpr int ITEM_MAX = 5;
  static constexpr double SPACE = 724;
  static constexpr double HEIGHT = 3620;
  // Rows either side of the shown ones whose entries keep their decoded images.
  static constexpr int KEEP_LOADED = 12;

  GalleryModel();
  ~GalleryModel() override;

  // A new list with the first page (nothing on failure). Entries of an earlier list are left
  // to clear().
  void load();
  // Appends the following page while the service has one and no request runs.
  void next();
  void clear() override;

  const std::vector<Item>& dataList() const { return _dataList; }
  std::size_t length() const { return _dataList.size(); }
  double height() const { return static_cast<double>(_dataList.size()) * SPACE; }
  double positionMax() const { return height() - viewHeight; }

  // Entries far from the shown ones (`first` .. `first + ITEM_MAX - 1`) let go of their
  // decoded images, so a long list holds a bounded number of pictures.
  void releaseFarFrom(long first) const { releaseFarFrom(_dataList, first); }
  static void releaseFarFrom(const std::vector<Item>& items, long first);

  // Likes or unlikes the entry at once and tells the service; its answer is not used.
  // onRefused runs after a refused like was taken back.
  static void toggleFav(const std::shared_ptr<datas::gallery::GalleryItemData>& item,
                        std::function<void()> onRefused = nullptr);
  // Puts the entry's images, author and icon into the sharing model for a gallery share.
  static void fillShare(social::SocialModel& social, const datas::gallery::GalleryItemData& item);
  // Whether the SKU names a sunglass frame (its first field is "TVA").
  static bool isSunglassSku(const std::string& sku);

  double position = 0;
  double viewHeight = 0;
  double v = 0;
  bool isTouch = false;
  bool nextLoading = false;
  Item selectedData;

  const std::shared_ptr<custom::view3d::View3dModel>& view3d() const { return _view3d; }

 private:
  void append(std::vector<Item> items);

  std::vector<Item> _dataList;
  std::shared_ptr<custom::view3d::View3dModel> _view3d;
};

}  // namespace vesk::models::gallery
