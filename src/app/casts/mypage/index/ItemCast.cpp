/*
 * Shows one saved design as a list row and handles its share, edit and delete buttons. The list
 * reuses rows, so setData() can swap the record at any time; it moves the load listener from the
 * old record to the new one and shows a placeholder until the picture is there. Actions that
 * finish later therefore keep the record or folder they began with and check that the row still
 * exists before touching it.
 */
#include "app/casts/mypage/index/ItemCast.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/custom/CustomData.h"
#include "app/display/ArtworkTextures.h"
#include "app/display/ListRowParts.h"
#include "app/display/SharePanel.h"
#include "app/display/VeskAlert.h"
#include "app/events/GalleryEvent.h"
#include "app/framework/display/CastButton.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/mypage/MypageModel.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace vesk::casts::mypage::index {

using models::mypage::MypageModel;
using runtime::display::Texture;
using runtime::display::TexturePtr;

namespace {

const TexturePtr& picturePlaceholder() { return display::ListRowParts::picturePlaceholder(); }

std::shared_ptr<framework::display::CastButton> button(const char* artwork, double x) {
  auto b = display::ListRowParts::centredButton(artwork, ItemCast::HIT_MARGIN);
  b->setPosition(x, ItemCast::BUTTON_Y);
  return b;
}

}  // namespace

ItemCast::ItemCast(std::shared_ptr<datas::custom::CustomData> data) {
  // Has to exist before setData(), which registers it on the record.
  _loadedHandler = framework::models::makeHandler([this] { bindPicture(); });
  build();
  setData(std::move(data));
}

// Takes the handler off the record, which can outlive the row and would otherwise call into it.
ItemCast::~ItemCast() { listen(false); }

void ItemCast::build() {
  const double width = Vesk::CONTENT_WIDTH;
  _picture = display::ListRowParts::buildRow(*this, HEIGHT, PICTURE_Y, PICTURE_SCALE);

  const double trashWidth = display::ArtworkTextures::getTextureByName("mypage_edit_trash")->width();
  // Positions are counted from the right edge: edit lies 150 left of delete and share 342 left of
  // it.
  const double deleteX = width - 74 - trashWidth;
  _delete = button("mypage_edit_trash", deleteX);
  _delete->onTriggered = [this](framework::display::CastButton&) { remove(); };
  _edit = button("mypage_edit_icon", deleteX - 150);
  _edit->onTriggered = [this](framework::display::CastButton&) { edit(); };
  _share = button("gallery_share", deleteX - 150 - 192);
  _share->onTriggered = [this](framework::display::CastButton&) { share(); };
  addChild(_share);
  addChild(_edit);
  addChild(_delete);
}

void ItemCast::listen(bool on) {
  // Asking twice for the same state does nothing, so the handler is not added to a record twice.
  if (!_data || on == _listening) return;
  _listening = on;
  if (on)
    _data->add(events::GalleryEvent::LOAD_COMPLETE, _loadedHandler);
  else
    _data->remove(events::GalleryEvent::LOAD_COMPLETE, _loadedHandler);
}

void ItemCast::setData(std::shared_ptr<datas::custom::CustomData> data) {
  if (data && data == _data) return;
  // Must come before _data changes, since listen() works on the current record.
  listen(false);
  _data = std::move(data);
  setVisible(_data != nullptr);
  if (!_data) {
    _picture->setTexture(picturePlaceholder());
    _showsPicture = false;
    return;
  }
  // Listening starts before load(), so a load that completes at once is not missed.
  listen(true);
  if (_data->isLoaded) {
    bindPicture();
    return;
  }
  _picture->setTexture(picturePlaceholder());
  _showsPicture = false;
  // A load already under way is left to finish; its event reaches this row too.
  if (!_data->isLoading) _data->load();
}

void ItemCast::bindPicture() {
  // A load that ends without a bitmap leaves the placeholder in place.
  auto bitmap = _data ? _data->bitmapData() : nullptr;
  _picture->setTexture(bitmap ? Texture::fromBitmapData(bitmap) : picturePlaceholder());
  _showsPicture = bitmap != nullptr;
}

void ItemCast::share() {
  if (!_data) return;
  auto& model = Vesk::model();
  if (model.isModalShowing() || display::VeskAlert::getInstance()->isShowing()) return;
  if (_shareChecking) return;
  media::VeskSound::clcikLow();
  const auto folder = _data->folder();
  // Blocks further share taps on this row until the check has answered.
  _shareChecking = true;
  std::weak_ptr<runtime::events::EventDispatcher> weak = weak_from_this();
  // The row may show another design by the time the set list comes: the folder is the one tapped.
  MypageModel::whenShareCheckable(folder, [this, weak, folder] {
    if (!weak.lock()) return;
    _shareChecking = false;
    shareChecked(folder);
  });
}

void ItemCast::shareChecked(const std::filesystem::path& folder) {
  auto& model = Vesk::model();
  // Tested again because another dialog may have opened while the check was running.
  if (model.isModalShowing() || display::VeskAlert::getInstance()->isShowing()) return;
  if (!MypageModel::isShareable(folder)) {
    display::VeskAlert::getInstance()->showAlert(VeskStr::getStringById("122"), VeskStr::getStringById("123"), "OK");
    return;
  }
  if (auto social = model.social()) MypageModel::fillShare(*social, folder);
  display::SharePanel::show();
}

void ItemCast::edit() {
  if (!_data) return;
  media::VeskSound::sineMiddium();
  // A copy of the callback, so the list gets its touches back after loading even if this row has
  // gone.
  auto touch = onListTouch;
  if (touch) touch(false);
  Vesk::model().custom()->loadProject(_data, [touch] {
    if (touch) touch(true);
  });
}

void ItemCast::remove() {
  if (!_data) return;
  media::VeskSound::clcikLow();
  std::weak_ptr<runtime::events::EventDispatcher> weak = weak_from_this();
  // The question is about this record, whatever the row shows when the user answers.
  auto record = _data;
  Vesk::model().yesNoAlert(
      VeskStr::getStringById("019"), VeskStr::getStringById("020"), VeskStr::getStringById("012"),
      VeskStr::getStringById("013"), [this, weak, record] {
        auto mypage = Vesk::model().mypageModel();
        mypage->removeData(record);
        // A record whose folder name was refused deletes nothing and is let go of at once.
        if (!record->deleteFile([record] { record->dispose(); })) record->dispose();
        // The row is emptied only if it still shows the deleted record; a reused row keeps its new
        // one.
        if (weak.lock() && _data == record) setData(nullptr);
        // Sent after removeData(), so listeners already see the shorter list, and sent even when
        // the row is gone.
        mypage->dispatch(MypageModel::DELETE);
      });
}

void ItemCast::dispose() {
  // Before the reset, because listen() does nothing without a record and the handler would stay
  // registered.
  listen(false);
  _data.reset();
  CastSprite::dispose();
}

}  // namespace vesk::casts::mypage::index
