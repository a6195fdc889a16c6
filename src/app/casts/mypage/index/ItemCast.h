#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/framework/casts/CastSprite.h"
#include "app/framework/models/AbstractModel.h"

namespace runtime::display {
class Image;
class Quad;
}  // namespace runtime::display
namespace vesk::datas::custom {
class CustomData;
}
namespace vesk::framework::display {
class CastButton;
}

namespace vesk::casts::mypage::index {

// One row of my page, 596 units high: the saved design's preview with its share, edit and
// delete buttons. Rows are recycled: setData binds another design.
class ItemCast : public framework::casts::CastSprite {
 public:
  static constexpr double HEIGHT = 596;
  static constexpr double PICTURE_Y = 100;
  static constexpr double PICTURE_SCALE = 1.35;
  static constexpr double BUTTON_Y = 522;
  static constexpr double HIT_MARGIN = 40;

  explicit ItemCast(std::shared_ptr<datas::custom::CustomData> data = nullptr);
  ~ItemCast() override;

  const std::shared_ptr<datas::custom::CustomData>& data() const { return _data; }
  void setData(std::shared_ptr<datas::custom::CustomData> data);

  double py = 0;
  // Switches the whole list's touches (off while a design opens, on again if it is cancelled).
  std::function<void(bool)> onListTouch;

  const std::shared_ptr<runtime::display::Image>& picture() const { return _picture; }
  const std::shared_ptr<framework::display::CastButton>& shareButton() const { return _share; }
  const std::shared_ptr<framework::display::CastButton>& editButton() const { return _edit; }
  const std::shared_ptr<framework::display::CastButton>& deleteButton() const { return _delete; }
  bool showsPicture() const { return _showsPicture; }

  void share();
  void edit();
  void remove();

  void dispose() override;

 private:
  void build();
  void bindPicture();
  void shareChecked(const std::filesystem::path& folder);
  void listen(bool on);

  std::shared_ptr<datas::custom::CustomData> _data;
  std::shared_ptr<runtime::display::Image> _picture;
  std::shared_ptr<framework::display::CastButton> _share;
  std::shared_ptr<framework::display::CastButton> _edit;
  std::shared_ptr<framework::display::CastButton> _delete;
  framework::models::Handler _loadedHandler;
  bool _showsPicture = false;
  bool _listening = false;
  bool _shareChecking = false;
};

}  // namespace vesk::casts::mypage::index
