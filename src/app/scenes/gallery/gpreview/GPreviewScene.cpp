/*
 * Shows one gallery entry as a 3D model with its print on it. create turns the selected entry into
 * a frame and makes the cast; the load command then fetches the print picture, loads the frame's
 * model, puts the picture on it and adds the cast. While the scene is up, the asset library
 * listener belongs to the gallery's 3D view, and the unload command gives it back to the design's
 * view.
 */
#include "app/scenes/gallery/gpreview/GPreviewScene.h"

#include <algorithm>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/casts/gallery/preview/PreviewCast.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/datas/gallery/GalleryItemData.h"
#include "app/display/Loading.h"
#include "app/events/VeskEvent.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/net/LoadImage.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/gallery/GalleryModel.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/gl/textures/BitmapTexture.h"

namespace vesk::scenes::gallery::gpreview {

using framework::command::Func;
using framework::command::list::ParallelList;
using framework::command::list::SerialList;
using models::custom::view3d::View3dModel;

namespace {

std::shared_ptr<View3dModel> galleryView3d() { return Vesk::model().galleryModel()->view3d(); }

// Ends on the frame's loaded model, or on a model file that could not be used.
framework::command::CommandPtr loaded(const std::shared_ptr<View3dModel>& view3d) {
  // The lambdas hold the model weakly, so a waiting command does not keep it alive.
  std::weak_ptr<View3dModel> weak = view3d;
  return std::make_shared<framework::command::Listen>(
      [weak](std::function<void()> fire) -> framework::command::Listen::Unsubscribe {
        auto v = weak.lock();
        if (!v) return [] {};
        auto handler = framework::models::makeHandler(std::move(fire));
        // One handler serves both events, so a failed load ends the wait too; otherwise the serial
        // list could stop here with the loading display still up.
        v->add(events::View3dEvent::LOAD_3D_OBJECT, handler);
        v->add(View3dModel::LOAD_3D_OBJECT_ERROR, handler);
        return [weak, handler] {
          if (auto still = weak.lock()) {
            still->remove(events::View3dEvent::LOAD_3D_OBJECT, handler);
            still->remove(View3dModel::LOAD_3D_OBJECT_ERROR, handler);
          }
        };
      },
      events::View3dEvent::LOAD_3D_OBJECT);
}

}  // namespace

GPreviewScene::GPreviewScene() : VeskSceneObject("preview", "sprite", VeskStr::getStringById("080")) {
  _overlap = false;
  _backHandler = framework::models::makeHandler([this] {
    // Once the cast is on screen this handler leaves back alone. Before that, while loading or for
    // an entry without a model, it goes back in the history itself.
    if (_cast && _cast->parent()) return;
    if (auto manager = Vesk::manager()) manager->gotoHistoryBack();
  });
}

// Splits at the last dash, so "AB-12-C3" gives model "AB-12" and color "C3", while "AB12" has no
// dash and gives model "AB12" with an empty color.
std::shared_ptr<datas::custom::GlassesFrame> GPreviewScene::frameOf(const std::string& sku, bool sunglass) {
  const auto cut = sku.rfind('-');
  const std::string model = cut == std::string::npos ? sku : sku.substr(0, cut);
  const std::string color = cut == std::string::npos ? "" : sku.substr(cut + 1);
  return std::make_shared<datas::custom::GlassesFrame>(
      sunglass ? datas::custom::GlassesFrame::TYPE_SUNGLASS : datas::custom::GlassesFrame::TYPE_NORMAL, model, color);
}

void GPreviewScene::copyTexture(View3dModel& view3d, const runtime::bitmap::BitmapData& picture) {
  auto texture = view3d.textureBitmapData();
  if (!texture) return;
  // Copies the overlap from the top left corner without scaling: a picture of 800 by 600 on a
  // texture of 1024 by 512 fills 800 by 512, and the rest of the texture keeps its pixels.
  const double w = std::min(texture->width(), picture.width());
  const double h = std::min(texture->height(), picture.height());
  if (w <= 0 || h <= 0) return;
  texture->copyPixels(picture, runtime::geom::Rectangle{0, 0, w, h}, runtime::geom::Point{0, 0});
  // Tells the texture made from this bitmap that its pixels have changed; without it the old print
  // could stay on the model.
  if (auto uploaded = view3d.printTexture()) uploaded->invalidate();
}

void GPreviewScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  // A zoom left over from the design would otherwise still be in force here.
  if (auto custom = model.custom(); custom && custom->state() == "zoom") custom->setState("standby");
  model.setBackButtonEnabled(true);
  model.setOkButtonEnabled(false);
  content()->setY(Vesk::headerHeight());
  auto selected = model.galleryModel()->selectedData;
  // Null when nothing is selected, which the load command treats as an entry without a model.
  _frame = selected ? frameOf(selected->sku, selected->sunglassFlag) : nullptr;
  _cast = std::make_shared<casts::gallery::preview::PreviewCast>();
  model.add(events::VeskEvent::TRIGRERD_BACK, _backHandler);
}

void GPreviewScene::destroy() {
  // The handler captures this scene, so it has to leave the global model before the scene goes
  // away.
  Vesk::model().remove(events::VeskEvent::TRIGRERD_BACK, _backHandler);
  _cast.reset();
  _frame.reset();
  VeskSceneObject::destroy();
}

framework::command::CommandPtr GPreviewScene::atSceneLoadCommand() {
  auto view3d = galleryView3d();
  // Local copies go into the commands, so the steps do not depend on the scene's members when they
  // run.
  auto frame = _frame;
  auto selected = Vesk::model().galleryModel()->selectedData;
  // False for no selection or a frame without a model asset. The list then still shows and hides
  // the loading display, but loads no model and adds no cast.
  const bool hasModel = frame && frame->modelAssetClass().has_value();
  auto list = std::make_shared<SerialList>();
  list->addCommands(VeskSceneObject::atSceneLoadCommand());
  list->addCommands(std::make_shared<Func>([view3d] {
    display::Loading::show();
    // The design's view gives up the listener before the gallery's takes it, so the two do not
    // both react to the model loaded next.
    if (auto custom = Vesk::model().custom()) custom->view3d()->removeAssetLibraryListener();
    view3d->addAssetLibraryListener();
  }));
  std::shared_ptr<framework::command::net::LoadImage> picture;
  // An entry without a picture address leaves picture null, and the model is then shown without
  // its print.
  if (selected && !selected->galleryImage7Url.empty()) {
    picture = std::make_shared<framework::command::net::LoadImage>(selected->galleryImage7Url);
    list->addCommands(picture);
  }
  // Progress moves in fixed steps, not by measured bytes: 0.6 after the picture, 0.8 after the
  // model, 1 at the end.
  list->addCommands(std::make_shared<Func>([] { display::Loading::setProgress(0.6); }));
  if (hasModel) {
    // The listener is listed ahead of the load so that it can be in place before load fires its
    // event.
    list->addCommands(std::make_shared<ParallelList>(loaded(view3d), std::make_shared<Func>([view3d, frame] {
                                                       view3d->load(frame);
                                                     })));
    list->addCommands(std::make_shared<Func>([view3d, picture] {
      display::Loading::setProgress(0.8);
      // A failed model or picture only skips the print; the list goes on, so the loading display
      // is still taken down.
      if (!view3d->object3d() || !picture || !picture->content() || !picture->content()->bitmapData()) return;
      auto bitmap = picture->content()->bitmapData();
      // Sunglasses take the picture through the lens upload, other frames by a plain copy into the
      // texture.
      if (view3d->glasses() && view3d->glasses()->type() == datas::custom::GlassesFrame::TYPE_SUNGLASS)
        view3d->drawAndUploadBitmapTextureForSunglass(bitmap, nullptr, Vesk::OUTPUT_LENS_HEIGHT);
      else
        copyTexture(*view3d, *bitmap);
    }));
  }
  list->addCommands(std::make_shared<Func>([] {
    display::Loading::setProgress(1);
    display::Loading::hide();
  }));
  // Added last, so the cast appears only when loading is over.
  if (hasModel) list->addCommands(std::make_shared<framework::command::AddChild>(content(), _cast));
  return list;
}

framework::command::CommandPtr GPreviewScene::atSceneUnloadCommand() {
  auto view3d = galleryView3d();
  auto list = std::make_shared<SerialList>();
  // The cast has no parent if the customer left before it was added or the entry had no model.
  if (_cast && _cast->parent()) list->addCommands(std::make_shared<framework::command::RemoveChild>(_cast));
  // Undoes the listener exchange from the load command, in the same order: one view lets go, then
  // the other takes over.
  list->addCommands(std::make_shared<Func>([view3d] {
    view3d->removeAssetLibraryListener();
    if (auto custom = Vesk::model().custom()) custom->view3d()->addAssetLibraryListener();
    // Also after a model that could not be loaded: the next entry's load is not ignored.
    view3d->clear();
  }));
  list->addCommands(VeskSceneObject::atSceneUnloadCommand());
  return list;
}

}  // namespace vesk::scenes::gallery::gpreview
