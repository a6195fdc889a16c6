#pragma once

#include <memory>

#include "app/framework/casts/CastSprite.h"
#include "app/framework/models/AbstractModel.h"
#include "runtime/tween/Tween.h"

namespace runtime::bitmap {
class BitmapData;
}
namespace runtime::display {
class Image;
class Quad;
}  // namespace runtime::display
namespace runtime::text {
class TextField;
}
namespace vesk::datas::gallery {
class GalleryItemData;
}
namespace vesk::framework::display {
class CastButton;
}

namespace vesk::casts::gallery::index {

// One row of the gallery list, 724 units high: the entry's picture, its author's icon and
// name, the like count with the like and share buttons. Rows are recycled: setData binds
// another entry and refills the row's own surfaces.
class ItemCast : public framework::casts::CastSprite {
 public:
  static constexpr double HEIGHT = 724;
  static constexpr double PICTURE_Y = 200;
  static constexpr double PICTURE_SCALE = 1.35;
  static constexpr double ICON_X = 40;
  static constexpr double ICON_Y = 28;
  static constexpr double NAME_X = 213;
  static constexpr double BAR_Y = 100;
  static constexpr double COUNT_RIGHT = 72;
  static constexpr double HIT_MARGIN = 40;

  explicit ItemCast(std::shared_ptr<datas::gallery::GalleryItemData> data = nullptr);
  ~ItemCast() override;

  const std::shared_ptr<datas::gallery::GalleryItemData>& data() const { return _data; }
  void setData(std::shared_ptr<datas::gallery::GalleryItemData> data);

  // Vertical place before wrapping (set by the list).
  double py = 0;

  // The row's parts (for the list and tests).
  const std::shared_ptr<runtime::display::Image>& picture() const { return _picture; }
  const std::shared_ptr<runtime::display::Image>& icon() const { return _icon; }
  const std::shared_ptr<runtime::text::TextField>& nameField() const { return _name; }
  const std::shared_ptr<runtime::display::Image>& count() const { return _count; }
  const std::shared_ptr<framework::display::CastButton>& likeButton() const { return _like; }
  const std::shared_ptr<framework::display::CastButton>& shareButton() const { return _share; }
  const std::shared_ptr<framework::display::CastButton>& rowButton() const { return _rowButton; }
  bool showsPicture() const { return _showsPicture; }

  void like();
  void share();
  void open();

  void dispose() override;

 private:
  void build();
  void bindImages();
  void refreshFav();
  void listen(bool on);

  std::shared_ptr<datas::gallery::GalleryItemData> _data;
  std::shared_ptr<runtime::display::Image> _picture;
  std::shared_ptr<runtime::display::Image> _icon;
  std::shared_ptr<runtime::text::TextField> _name;
  std::shared_ptr<runtime::bitmap::BitmapData> _countBitmap;
  std::shared_ptr<runtime::display::Image> _count;
  std::shared_ptr<framework::display::CastButton> _rowButton;
  std::shared_ptr<framework::display::CastButton> _like;
  std::shared_ptr<framework::display::CastButton> _share;
  framework::models::Handler _loadedHandler;
  framework::models::Handler _favHandler;
  runtime::tween::TweenPtr _likeAnimation;
  bool _showsPicture = false;
  bool _listening = false;
};

}  // namespace vesk::casts::gallery::index
