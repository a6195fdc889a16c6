/*
 * Shows the finished design and takes it on to saving, sharing or an order. Save, share and cart
 * taps pass through whenSaved(), which first waits for two snapshots of the 3D view if they are
 * missing, then saves, then runs the tap's own continuation. The cart path goes on through a
 * version test, a copy of the previews into the web content and an upload, and ends at the
 * shopping scene; failures after the version test lead to askResend(). Callbacks that come back
 * later hold a weak pointer to _alive, which destroy() resets, and test it before they touch the
 * cast.
 */
#include "app/casts/menu/part/preview/PreviewCast.h"

#include <filesystem>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/casts/menu/part/preview/MenuCast.h"
#include "app/datas/custom/CustomData.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/display/FooterButton.h"
#include "app/display/SaveOrSending.h"
#include "app/display/SharePanel.h"
#include "app/events/CustomEvent.h"
#include "app/events/View3dEvent.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/Wait.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditMode.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/order/OrderModel.h"
#include "app/models/social/SocialModel.h"
#include "runtime/core/Log.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::menu::part::preview {

using framework::command::CommandPtr;
using framework::command::Func;
using framework::command::list::SerialList;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {

std::string str(const char* id) { return VeskStr::getStringById(id); }

bool sunglass() { return Vesk::model().custom()->mode() == models::custom::EditMode::SUNGLASS; }

// The design folder, when the record names a plain folder of the projects folder.
std::optional<std::filesystem::path> designFolder() {
  auto data = Vesk::model().custom()->customData();
  // The folder name comes from the record, so it is checked before it is joined to the projects
  // path. Callers get nullopt both for a missing record and for a refused name.
  if (!data || !datas::custom::CustomData::isDesignFolderName(data->directory)) return std::nullopt;
  return Vesk::projectDir() / data->directory;
}

std::shared_ptr<datas::custom::collaboration::PsGroupData> selectedSet() {
  auto collaboration = Vesk::model().collaboration();
  return collaboration ? collaboration->selectedPsGroupData() : nullptr;
}

std::shared_ptr<runtime::bitmap::BitmapData> selectedCopyright() {
  auto set = selectedSet();
  return set ? set->copyrightBitmapData() : nullptr;
}

void gotoPath(const char* path) { std::make_shared<framework::command::Goto>(Vesk::manager(), path)->execute(); }

}  // namespace

PreviewCast::PreviewCast() {
  onTrigerdBack = [this] { back(); };
}

PreviewCast::~PreviewCast() = default;

// With no collaboration set selected there is nothing to forbid sharing, so the answer is true.
// create() asks once and hands the result to the menu, which keeps it for its lifetime.
bool PreviewCast::shareAllowed() {
  auto set = selectedSet();
  return !set || set->shareEnabled();
}

void PreviewCast::create() {
  VeskCast::create();
  auto custom = Vesk::model().custom();
  // Clearing the flag makes the first tap of this visit save again, even if the design was saved
  // on an earlier one.
  custom->saved = false;
  auto view3d = custom->view3d();
  // The textures are drawn only when both the frame data and its 3D object are there. A
  // logic_error from the drawing is logged and the screen still opens, with its buttons working.
  if (view3d->glasses() && view3d->object3d()) {
    try {
      if (sunglass())
        view3d->drawAndUploadBitmapTextureForSunglass(custom->sunglassBitmapData(), selectedCopyright());
      else
        view3d->drawAndUploadBitmapTexture(custom->outerLeftBitmapData(), custom->outerRightBitmapData(),
                                           custom->innerLeftBitmapData(), custom->innerRightBitmapData(),
                                           selectedCopyright());
    } catch (const std::logic_error& e) {
      runtime::core::Log::warn(std::string("preview: ") + e.what());
    }
  }
  // y of the cart button at rest. The menu sits directly on top of it, 287 higher.
  const double bottom = Vesk::stageHeight() - display::FooterButton::height - Vesk::headerHeight();
  _cartButton = std::make_shared<display::FooterButton>(display::FooterButton::SHOP_CART);
  _cartButton->setY(bottom);
  _cartButton->onTriggered = [this](framework::display::CastButton&) { cartTapped(); };
  _menu = std::make_shared<MenuCast>(shareAllowed());
  _menu->setY(bottom - MenuCast::HEIGHT);
  _menu->onReset = [this] { resetTapped(); };
  _menu->onSave = [this] { saveTapped(); };
  _menu->onShare = [this] { shareTapped(); };
}

CommandPtr PreviewCast::atAddedCommand() {
  // Runs while the command is being built, before any step of the returned list.
  Vesk::model().custom()->removeCanvas();
  auto list = std::make_shared<SerialList>();
  list->addCommands(VeskCast::atAddedCommand());
  auto self = sharedAs<runtime::display::DisplayObjectContainer>();
  auto cart = _cartButton;
  auto menu = _menu;
  // The resting positions are read now, because the steps below move both views off them before
  // the tween brings them back.
  const double cartY = cart->y(), menuY = menu->y();
  list->addCommands([] { Vesk::model().custom()->dispatch(events::CustomEvent::TRIGGERD_3D_PREVIEW); });
  list->addCommands(std::make_shared<framework::command::Wait>(0.4));
  // The button is moved one height down before it is added, so it does not flash at its resting
  // place.
  list->addCommands([cart, cartY] { cart->setY(cartY + display::FooterButton::height); });
  list->addCommands(std::make_shared<framework::command::AddChild>(self, cart));
  auto together = std::make_shared<framework::command::list::ParallelList>();
  // menuY is the cart's resting y minus 287, so adding 287 and the footer height starts the menu
  // at the same y as the cart. Both then rise together, the menu covering the longer way in the
  // same 1.2 s.
  together->addCommands(std::make_shared<framework::command::list::SerialList>(
      std::make_shared<Func>([menu, menuY] { menu->setY(menuY + MenuCast::HEIGHT + display::FooterButton::height); }),
      std::make_shared<framework::command::AddChild>(self, menu)));
  together->addCommands(std::make_shared<framework::command::PlayTween>(
      Tweens::parallel({Tweens::to(cart, {{"y", cartY}}, 1.2, Easing::expoOut),
                        Tweens::to(menu, {{"y", menuY}}, 1.2, Easing::expoOut)})));
  list->addCommands(together);
  return list;
}

// Both views slide to the stage height in 0.4 s and are detached only after that, since the list
// runs its steps in order.
CommandPtr PreviewCast::atRemovedCommand() {
  auto list = std::make_shared<SerialList>();
  list->addCommands(VeskCast::atRemovedCommand());
  const double bottom = Vesk::stageHeight();
  list->addCommands(std::make_shared<framework::command::PlayTween>(
      Tweens::parallel({Tweens::to(_cartButton, {{"y", bottom}}, 0.4, Easing::cubicIn),
                        Tweens::to(_menu, {{"y", bottom}}, 0.4, Easing::cubicIn)})));
  list->addCommands(std::make_shared<framework::command::RemoveChild>(_menu));
  list->addCommands(std::make_shared<framework::command::RemoveChild>(_cartButton));
  return list;
}

void PreviewCast::destroy() {
  Vesk::model().custom()->saved = false;
  // Expires the weak pointers held by pending saves, alerts and server answers, so that they
  // return early instead of using a destroyed cast. The button and menu callbacks hold a bare this
  // and are cleared one by one below.
  _alive.reset();
  if (_cartButton) _cartButton->onTriggered = nullptr;
  if (_menu) _menu->onReset = _menu->onSave = _menu->onShare = nullptr;
  _road.reset();
  VeskCast::destroy();
}

void PreviewCast::back() {
  auto custom = Vesk::model().custom();
  // A 3D view that is still showing is hidden and the state put back to standby before the history
  // step, so the previous scene does not open with it on top.
  if (custom->view3d()->isShowing()) {
    custom->view3d()->hide();
    custom->setState("standby");
  }
  Vesk::manager()->gotoHistoryBack();
}

// When the design is already saved, the continuation runs at once, inside this call, and kind is
// not used. Otherwise it runs after the save reports back, so callers must not count on either
// timing.
void PreviewCast::whenSaved(const std::string& kind, std::function<void()> then) {
  auto custom = Vesk::model().custom();
  if (custom->saved) {
    then();
    return;
  }
  // A tap while an earlier one waits for the snapshots would save twice.
  if (_waiting) return;
  std::weak_ptr<int> alive = _alive;
  // Captures no this: the save may finish after the screen has closed. In that case the saved flag
  // stays untouched and the continuation is dropped.
  auto save = [alive, kind, then] {
    auto c = Vesk::model().custom();
    c->save(
        [alive, then] {
          if (alive.expired()) return;
          Vesk::model().custom()->saved = true;
          then();
        },
        kind);
  };
  auto view3d = custom->view3d();
  // Both snapshots already exist, so there is no need to wait for the view's event.
  if (view3d->snapshotA && view3d->snapshotB) {
    save();
    return;
  }
  _waiting = true;
  // None queued (an earlier one could not be made): the next frame tries again.
  view3d->queueSnapshot = true;
  _road = std::make_shared<SerialList>(std::make_shared<framework::command::Listen>(view3d, events::View3dEvent::SNAPSHOT),
                                       std::make_shared<Func>([this, alive, save, view3d] {
                                         // Tested before _waiting is written, because that member
                                         // is gone if the cast is.
                                         if (alive.expired()) return;
                                         // Cleared before the snapshots are checked, so after a
                                         // failed attempt the user can tap again and queue a new
                                         // one.
                                         _waiting = false;
                                         if (!view3d->snapshotA || !view3d->snapshotB) {
                                           // Nothing is saved or sent without its previews; the
                                           // design and the screen stay as they are.
                                           Vesk::model().alert(str("008"), str("147"));
                                           return;
                                         }
                                         save();
                                       }));
  _road->execute();
}

// The _waiting test comes first so that a tap during the wait neither clears the order nor plays
// the sound. The order is emptied before the save, which keeps values of an earlier order out of
// this one.
void PreviewCast::cartTapped() {
  if (_waiting) return;
  Vesk::model().order()->clear();
  media::VeskSound::completeMidium();
  std::weak_ptr<int> alive = _alive;
  whenSaved("send", [this, alive] {
    if (alive.expired()) return;
    display::SaveOrSending::show(display::SaveOrSending::SEND);
    display::SaveOrSending::next();
    // Moves the overlay on by time: one next() at once, one at 0.1 s and one at 0.2 s, and the
    // real sending starts at 0.3 s. The next() after that comes from the answer in sendStep().
    _road = std::make_shared<SerialList>(
        std::make_shared<framework::command::Wait>(0.1), std::make_shared<Func>([] { display::SaveOrSending::next(); }),
        std::make_shared<framework::command::Wait>(0.1), std::make_shared<Func>([] { display::SaveOrSending::next(); }),
        std::make_shared<framework::command::Wait>(0.1), std::make_shared<Func>([this, alive] {
          if (!alive.expired()) sendFromVersionTest();
        }));
    _road->execute();
  });
}

void PreviewCast::sendFromVersionTest() {
  auto sdk = Vesk::sdk();
  // On a failed version test the overlay is taken down and no resend is offered.
  if (!sdk->testAndAlertAplicationVersion(APP_VERSION)) {
    display::SaveOrSending::hide();
    return;
  }
  auto order = Vesk::model().order();
  // Set before copyPreviews(), which reads its target folder from the same order model.
  order->setStaticContentDirectory(sdk->getStaticContents());
  if (!copyPreviews()) {
    display::SaveOrSending::hide();
    askResend(false);
    return;
  }
  sendStep();
}

// The web-content copy is refreshed before every resend, so a copy that was missing or
// failed gets its previews before the design goes out.
void PreviewCast::resend() {
  // The overlay was hidden before the question was asked, so it is put up again. The version test
  // and the timed steps of the first attempt are not repeated.
  display::SaveOrSending::show(display::SaveOrSending::SEND);
  auto order = Vesk::model().order();
  order->setStaticContentDirectory(Vesk::sdk()->getStaticContents());
  if (!copyPreviews()) {
    display::SaveOrSending::hide();
    askResend(false);
    return;
  }
  sendStep();
}

// True only when both previews have been copied. If the second copy fails, the first file stays in
// the web folder and the next attempt overwrites it.
bool PreviewCast::copyPreviews() {
  auto order = Vesk::model().order();
  const std::string dir = order->webviewDir();
  // An empty name has to stop here: joined to the domain path it would give the domain folder
  // itself, which could pass the directory test below.
  if (dir.empty()) return false;
  const std::filesystem::path web = std::filesystem::path(order->domain()) / dir;
  auto folder = designFolder();
  std::error_code ec;
  if (!std::filesystem::is_directory(web, ec) || !folder) return false;
  for (const char* name : {"preview_01.png", "preview_02.png"}) {
    // The error_code overload reports a missing source or a failed write through ec instead of
    // throwing.
    std::filesystem::copy_file(*folder / name, web / name, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      runtime::core::Log::warn(std::string("preview copy failed: ") + name);
      return false;
    }
  }
  return true;
}

// overlayUp says whether the sending overlay is still on the screen. If it is, yes repeats just
// sendStep() and no takes the overlay down. If it is not, yes goes through resend(), which shows
// it again and copies the previews afresh, and no does nothing.
void PreviewCast::askResend(bool overlayUp) {
  std::weak_ptr<int> alive = _alive;
  const bool shown = Vesk::model().yesNoAlert(
      str("016"), str("116"), str("017"), str("018"),
      [this, alive, overlayUp] {
        if (alive.expired()) return;
        if (overlayUp) sendStep();
        else resend();
      },
      [overlayUp] {
        // Works without the cast, so it needs no _alive test; the overlay has to go even if the
        // screen has closed.
        if (overlayUp) display::SaveOrSending::hide();
      });
  // Refused (the facade's own alert shows): nothing may stay modal.
  if (!shown && overlayUp) display::SaveOrSending::hide();
}

// Uploads the design and continues in the answer. Sunglasses go straight to the shop; other
// designs fetch the lens options first. A repeat after a failed lens request uploads the design
// again, because it starts from the top.
void PreviewCast::sendStep() {
  auto sdk = Vesk::sdk();
  auto custom = Vesk::model().custom();
  std::weak_ptr<int> alive = _alive;
  auto answer = [this, alive](const std::string& designId) {
    if (alive.expired()) return;
    auto order = Vesk::model().order();
    order->designId = designId;
    display::SaveOrSending::next();
    // An empty id means the upload gave no usable design. The overlay comes down first, hence the
    // false for askResend().
    if (designId.empty()) {
      runtime::core::Log::warn(BAD_DESIGN_ID_LOG);
      display::SaveOrSending::hide();
      askResend(false);
      return;
    }
    if (sunglass()) {
      display::SaveOrSending::hide();
      gotoPath("shopping/index");
      return;
    }
    Vesk::sdk()->getLensOptions([this, alive](const nlohmann::ordered_json& reply) {
      if (alive.expired()) return;
      // A reply without a resultCode counts as -1 and so as a failure, the same as one that is not
      // an object.
      if (reply.is_object() && reply.value("resultCode", -1) == 0) {
        auto o = Vesk::model().order();
        o->lensList = reply.value("lensList", nlohmann::ordered_json::array());
        const auto id = reply.value("defaultId", nlohmann::ordered_json());
        // The id is kept as text whatever its JSON type: "3" stays 3, the number 3 is dumped as 3,
        // and a null or absent id becomes an empty string.
        o->defaultLensOption = id.is_string() ? id.get<std::string>() : id.is_null() ? "" : id.dump();
        display::SaveOrSending::hide();
        gotoPath("shopping/index");
        return;
      }
      // The overlay is still showing at this point, so it is passed as up and stays behind the
      // question.
      askResend(true);
    });
  };
  if (sunglass())
    sdk->saveDesignsForOrdersForSunglass(custom->customData(), answer);
  else
    sdk->saveDesignsForOrders(custom->customData(), answer);
}

void PreviewCast::saveTapped() {
  if (_waiting) return;
  media::VeskSound::clcikLow();
  // The continuation uses nothing of the cast, so it captures nothing. On a design already saved
  // in this visit the tap just shows the message again.
  whenSaved("save", [] { Vesk::model().alert(str("014"), str("015")); });
}

void PreviewCast::shareTapped() {
  if (_waiting) return;
  media::VeskSound::clcikLow();
  std::weak_ptr<int> alive = _alive;
  // Sharing saves with the same kind as the cart, and the paths are filled in only afterwards,
  // when the design has been saved.
  whenSaved("send", [this, alive] {
    if (alive.expired()) return;
    fillShare();
    display::SharePanel::show();
  });
}

void PreviewCast::fillShare() {
  auto& social = *Vesk::model().social();
  auto custom = Vesk::model().custom();
  const auto folder = designFolder().value_or(std::filesystem::path());
  // Without a valid design folder the paths become empty strings, rather than bare file names that
  // would resolve against the working directory.
  const auto at = [&folder](const char* name) { return folder.empty() ? std::string() : (folder / name).string(); };
  social.mode = custom->mode();
  social.shareLensPath = at("sunglass_lens.png");
  social.shareOuterLeftPath = at("outer_left.png");
  social.shareOuterRightPath = at("outer_right.png");
  social.shareInnerLeftPath = at("inner_left.png");
  social.shareInnerRightPath = at("inner_right.png");
  social.sharePreviewPathA = at("preview_01.png");
  social.sharePreviewPathB = at("preview_02.png");
  social.shareTexturePath = at("texture.png");
  auto glasses = custom->view3d()->glasses();
  social.sku = glasses ? glasses->sku() : "";
  social.shareType = models::social::SocialModel::SHARE_TYPE_MY_DESIGN;
  // The design being edited: its own set's mark goes on.
  social.sharePsGroupId.reset();
}

// Nothing happens until the user says yes. The history is then cleared before the move, so back
// cannot return to this preview. The lambda captures nothing and does not depend on the cast's
// lifetime.
void PreviewCast::resetTapped() {
  media::VeskSound::clcikLow();
  Vesk::model().yesNoAlert(str("010"), str("011"), str("012"), str("013"), [] {
    Vesk::manager()->clearHistory();
    gotoPath("mode");
  });
}

}  // namespace vesk::casts::menu::part::preview
