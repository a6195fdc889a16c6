#include "app/casts/gallery/index/ItemCast.h"

#include <cmath>

#include "app/Vesk.h"
#include "app/datas/gallery/GalleryItemData.h"
#include "app/display/ArtworkTextures.h"
#include "app/display/ListRowParts.h"
#include "app/display/SharePanel.h"
#include "app/events/GalleryEvent.h"
#include "app/framework/command/Goto.h"
#include "app/framework/display/CastButton.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/gallery/GalleryModel.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::gallery::index {

using runtime::display::Image;
using runtime::display::Texture;
using runtime::display::TexturePtr;

namespace {

// Shared by every row: the white stand-ins and the transparent whole-row surface.
const TexturePtr& picturePlaceholder() { return display::ListRowParts::picturePlaceholder(); }
const TexturePtr& iconPlaceholder() {
  static const TexturePtr t = Texture::fromColor(143, 143, 0xFFFFFFFF);
  return t;
}
const TexturePtr& rowSurface() {
  static const TexturePtr t = Texture::fromColor(1080, 724, 0x00000000);
  return t;
}

// The one text field that draws every row's like count.
runtime::text::TextField& countField() {
  // Built on first use and then kept. Each refresh overwrites the text, so a row has to copy it
  // into its own bitmap before another row uses the field.
  static const std::shared_ptr<runtime::text::TextField> field = [] {
    auto f = std::make_shared<runtime::text::TextField>();
    runtime::text::TextFormat format;
    format.font = Vesk::VESK_FONT;
    format.size = 59;
    format.color = Vesk::BASE_COLOR;
    f->setDefaultTextFormat(format);
    f->setAutoSize(runtime::text::TextField::AutoSize::Left);
    return f;
  }();
  return *field;
}

std::shared_ptr<models::gallery::GalleryModel> galleryModel() { return Vesk::model().galleryModel(); }

}  // namespace

ItemCast::ItemCast(std::shared_ptr<datas::gallery::GalleryItemData> data) {
  // Both handlers and the parts must exist before setData, which registers the handlers and writes
  // to the parts.
  _loadedHandler = framework::models::makeHandler([this] { bindImages(); });
  _favHandler = framework::models::makeHandler([this] { refreshFav(); });
  build();
  setData(std::move(data));
}

// The entry can outlive the row, and the handlers hold a bare this.
ItemCast::~ItemCast() { listen(false); }

void ItemCast::build() {
  _picture = display::ListRowParts::buildRow(*this, HEIGHT, PICTURE_Y, PICTURE_SCALE);
  _icon = std::make_shared<Image>(iconPlaceholder());
  _icon->setPosition(ICON_X, ICON_Y);
  _icon->setTouchable(false);
  addChild(_icon);

  _name = std::make_shared<runtime::text::TextField>();
  runtime::text::TextFormat format;
  format.size = 48;
  // A grey that still reads at 4.5:1 on the white row.
  format.color = 0x707070;
  _name->setDefaultTextFormat(format);
  Vesk::setDeviceText(*_name);
  _name->setWidth(830);
  _name->setHeight(70);
  _name->setPosition(NAME_X, BAR_Y - 35);
  _name->setTouchable(false);
  addChild(_name);

  // The transparent surface lies over the picture and the name and takes their taps. The like and
  // share buttons are added after it, so they stay on top and get their own.
  _rowButton = std::make_shared<framework::display::CastButton>(rowSurface());
  _rowButton->onTriggered = [this](framework::display::CastButton&) { open(); };
  addChild(_rowButton);

  _countBitmap = std::make_shared<runtime::bitmap::BitmapData>(200, 100, true, 0);
  _count = std::make_shared<Image>(Texture::fromBitmapData(_countBitmap));
  _count->setTouchable(false);
  addChild(_count);

  _like = display::ListRowParts::centredButton("gallery_heart_empty", HIT_MARGIN);
  _like->setY(BAR_Y);
  _like->onTriggered = [this](framework::display::CastButton&) { like(); };
  addChild(_like);
  _share = display::ListRowParts::centredButton("gallery_share", HIT_MARGIN);
  _share->setY(BAR_Y);
  _share->onTriggered = [this](framework::display::CastButton&) { share(); };
  addChild(_share);
}

void ItemCast::listen(bool on) {
  // The flag keeps a handler from being registered twice on the same entry.
  if (!_data || on == _listening) return;
  _listening = on;
  if (on) {
    _data->add(events::GalleryEvent::LOAD_COMPLETE, _loadedHandler);
    _data->add(events::GalleryEvent::UPDATE_FAV, _favHandler);
  } else {
    _data->remove(events::GalleryEvent::LOAD_COMPLETE, _loadedHandler);
    _data->remove(events::GalleryEvent::UPDATE_FAV, _favHandler);
  }
}

void ItemCast::setData(std::shared_ptr<datas::gallery::GalleryItemData> data) {
  // Binding the same entry again is skipped, but null goes through, so that a row built without
  // data gets hidden.
  if (data && data == _data) return;
  // The old entry has to be left while _data still points to it; after the swap its handlers could
  // no longer be removed.
  listen(false);
  _data = std::move(data);
  setVisible(_data != nullptr);
  if (!_data) {
    _picture->setTexture(picturePlaceholder());
    _icon->setTexture(iconPlaceholder());
    _showsPicture = false;
    return;
  }
  _name->setText(_data->userName);
  listen(true);
  // This reaches refreshFav through the listener added just above, so the order of the two calls
  // matters. Other listeners of the entry hear it too.
  _data->dispatch(events::GalleryEvent::UPDATE_FAV);
  if (_data->isLoaded()) {
    bindImages();
  } else {
    // A recycled row would otherwise go on showing the previous entry's picture until
    // LOAD_COMPLETE arrives.
    _picture->setTexture(picturePlaceholder());
    _icon->setTexture(iconPlaceholder());
    _showsPicture = false;
    _data->load();
  }
}

void ItemCast::bindImages() {
  if (!_data) return;
  if (auto picture = _data->bitmapData()) {
    _picture->setTexture(Texture::fromBitmapData(picture));
    _showsPicture = true;
  } else {
    _picture->setTexture(picturePlaceholder());
    _showsPicture = false;
  }
  if (auto icon = _data->iconData())
    _icon->setTexture(Texture::fromBitmapData(icon));
  else
    _icon->setTexture(iconPlaceholder());
}

void ItemCast::refreshFav() {
  if (!_data) return;
  auto& field = countField();
  field.setText(std::to_string(_data->favDisplayCount()));
  // The bitmap is reused, so the old digits are cleared before the new ones are drawn.
  _countBitmap->fillRect(_countBitmap->rect(), 0);
  _countBitmap->draw(field, runtime::geom::Matrix{});
  // The bitmap is 200 wide, so a longer count is cut there. A count 66 wide starts at
  // CONTENT_WIDTH - 72 - 66, which keeps its right edge fixed whatever the number of digits.
  const double countWidth = std::min(200.0, std::ceil(field.width()));
  const double countLeft = Vesk::CONTENT_WIDTH - COUNT_RIGHT - countWidth;
  _count->setTexture(Texture::fromBitmapData(_countBitmap));
  _count->setPosition(countLeft, BAR_Y - field.height() / 2);

  // A tween still running from the previous entry or state would go on writing scale and alpha to
  // the button set below.
  if (_likeAnimation) _likeAnimation->stop();
  _likeAnimation.reset();
  // A liked heart drops from double size to its normal size. This plays on each refresh, so also
  // when a liked entry is bound to the row.
  if (_data->fav()) {
    _like->setUpState(display::ArtworkTextures::getTextureByName("gallery_heart"));
    _like->setScale(2);
    _like->setAlpha(0.6);
    _likeAnimation = runtime::tween::Tweens::to(_like, {{"scale", 1}, {"alpha", 1}}, 0.8, runtime::tween::Easing::elasticOut);
    _likeAnimation->play();
  } else {
    _like->setUpState(display::ArtworkTextures::getTextureByName("gallery_heart_empty"));
    _like->setScale(1);
    _like->setAlpha(1);
  }
  // The buttons are laid out from right to left, starting at the count, so they move left as it
  // grows: the heart ends 50 before it, and the share button's centre is 181 further left.
  const double likeWidth = _like->background()->width();
  _like->setX(countLeft - 50 - likeWidth / 2);
  _share->setX(_like->x() - 181);
}

void ItemCast::like() {
  if (!_data) return;
  media::VeskSound::clcikLow();
  // Nothing is redrawn here; heart and count follow when the entry sends UPDATE_FAV.
  models::gallery::GalleryModel::toggleFav(_data);
}

void ItemCast::share() {
  if (!_data) return;
  media::VeskSound::clcikLow();
  if (auto gallery = galleryModel()) gallery->selectedData = _data;
  if (auto social = Vesk::model().social()) models::gallery::GalleryModel::fillShare(*social, *_data);
  display::SharePanel::show();
}

void ItemCast::open() {
  // An entry without a sku cannot be opened.
  if (!_data || _data->sku.empty()) return;
  media::VeskSound::sineMiddium();
  _data->sunglassFlag = models::gallery::GalleryModel::isSunglassSku(_data->sku);
  // Set before the jump, because the preview's menu bar reads selectedData when it is created.
  if (auto gallery = galleryModel()) gallery->selectedData = _data;
  std::make_shared<framework::command::Goto>(Vesk::manager(), "gallery/preview")->execute();
}

void ItemCast::dispose() {
  // Must come before _data is dropped: listen returns early without an entry and would leave the
  // handlers registered.
  listen(false);
  if (_likeAnimation) _likeAnimation->stop();
  _likeAnimation.reset();
  _data.reset();
  CastSprite::dispose();
}

}  // namespace vesk::casts::gallery::index
