/*
 * Shows a like and a share button on a dark bar and applies them to the gallery model's selected
 * entry. create builds the parts without attaching them; the added command attaches them and
 * starts their growth, and the removed command shrinks them and then detaches them. The entry is
 * looked up anew for each action, so the bar holds no state of its own about it.
 */
#include "app/casts/gallery/preview/MenuCast.h"

#include "app/Vesk.h"
#include "app/datas/gallery/GalleryItemData.h"
#include "app/display/ArtworkTextures.h"
#include "app/display/ListRowParts.h"
#include "app/display/SharePanel.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/display/CastButton.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/gallery/GalleryModel.h"
#include "runtime/display/Quad.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::gallery::preview {

using framework::command::list::SerialList;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
// Null when there is no gallery model or no entry has been chosen; callers have to check.
std::shared_ptr<datas::gallery::GalleryItemData> selected() {
  auto gallery = Vesk::model().galleryModel();
  return gallery ? gallery->selectedData : nullptr;
}
}  // namespace

MenuCast::MenuCast() = default;

void MenuCast::create() {
  _background = std::make_shared<runtime::display::Quad>(Vesk::CONTENT_WIDTH, HEIGHT, 0x262626);
  _like = display::ListRowParts::centredButton("gallery_menu_like");
  _like->setPosition(LIKE_X, HEIGHT / 2);
  _like->onTriggered = [this](framework::display::CastButton&) { like(); };
  _share = display::ListRowParts::centredButton("gallery_menu_share");
  _share->setPosition(SHARE_X, HEIGHT / 2);
  _share->onTriggered = [this](framework::display::CastButton&) { share(); };
  auto item = selected();
  // Needs _like, so it comes after the buttons are built. Without an entry the empty heart is
  // shown.
  showLiked(item && item->fav());
}

// Drops the bar's own references; the running commands and tweens hold copies of the pointers they
// need.
void MenuCast::destroy() {
  _background.reset();
  _like.reset();
  _share.reset();
}

void MenuCast::showLiked(bool liked) {
  _like->setUpState(display::ArtworkTextures::getTextureByName(liked ? "gallery_menu_like_active" : "gallery_menu_like"));
  // Done after the texture changes, so that the button stays centred on its position if the two
  // pictures differ in size.
  display::ListRowParts::centrePivot(*_like);
}

framework::command::CommandPtr MenuCast::atAddedCommand() {
  auto self = sharedAs<runtime::display::DisplayObjectContainer>();
  auto like = _like, share = _share;
  // Set to zero before the buttons are added, or they would flash at full size before the tweens
  // begin.
  like->setScale(0);
  share->setScale(0);
  auto list = std::make_shared<SerialList>();
  list->addCommands(std::make_shared<framework::command::AddChild>(self, _background),
                    std::make_shared<framework::command::AddChild>(self, like),
                    std::make_shared<framework::command::AddChild>(self, share));
  // Not waited for: the buttons grow while the bar slides up.
  list->addCommands(std::make_shared<framework::command::Func>([like, share] {
    // Like grows from 0.1 to 0.9 and share from 0.2 to 1.0, so they appear one after the other.
    Tweens::delay(Tweens::to(like, {{"scale", 1}}, 0.8, Easing::expoOut), 0.1)->play();
    Tweens::delay(Tweens::to(share, {{"scale", 1}}, 0.8, Easing::expoOut), 0.2)->play();
  }));
  return list;
}

framework::command::CommandPtr MenuCast::atRemovedCommand() {
  auto like = _like, share = _share;
  auto background = _background;
  auto list = std::make_shared<SerialList>();
  list->addCommands(std::make_shared<framework::command::PlayTween>(Tweens::parallel(
      {Tweens::to(like, {{"scale", 0}}, 0.4, Easing::expoIn),
       Tweens::delay(Tweens::to(share, {{"scale", 0}}, 0.4, Easing::expoIn), 0.04)})));
  // Comes after the shrinking in the serial list; removing the buttons earlier would cut the
  // animation off.
  list->addCommands(std::make_shared<framework::command::Func>([like, share, background] {
    like->removeFromParent();
    share->removeFromParent();
    background->removeFromParent();
  }));
  return list;
}

void MenuCast::like() {
  auto item = selected();
  if (!item) return;
  media::VeskSound::clcikLow();
  // The callback may run after the bar is gone or another entry has been chosen. It therefore
  // locks a weak pointer and reads the selection again instead of using item.
  std::weak_ptr<MenuCast> self = std::static_pointer_cast<MenuCast>(shared_from_this());
  models::gallery::GalleryModel::toggleFav(item, [self] {
    auto cast = self.lock();
    auto shown = selected();
    if (cast && shown) cast->showLiked(shown->fav());
  });
  // Shows the entry's state right after the call; the callback corrects it if the state changes
  // later.
  showLiked(item->fav());
}

void MenuCast::share() {
  auto item = selected();
  if (!item) return;
  media::VeskSound::clcikLow();
  if (auto social = Vesk::model().social()) models::gallery::GalleryModel::fillShare(*social, *item);
  display::SharePanel::show();
}

}  // namespace vesk::casts::gallery::preview
