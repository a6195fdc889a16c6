/*
 * Sets up a 3D view with a white sky box and ties preview models to it: each gets the camera and
 * the view, and its object joins the scene when its load event arrives. The design model is bound
 * during construction, the gallery model then or later through attachGallery(). place() sizes the
 * view for a stage and shares the rectangle with the models.
 */
#include "app/view3d/View3dDocument.h"

#include <algorithm>
#include <cmath>

#include "app/Vesk.h"
#include "app/events/View3dEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/gl/textures/CubeTexture.h"

namespace vesk::view3d {

using models::custom::view3d::View3dModel;

View3dDocument::View3dDocument(View3dModel& design, View3dModel* gallery) : _design(design), _gallery(gallery) {
  setBackgroundAlpha(1);
  setBackgroundColor(0xFFFFFF);
  auto white = std::make_shared<runtime::bitmap::BitmapData>(2, 2, false, 0xFFFFFFFF);
  _skyBox = std::make_shared<runtime::gl::scene::SkyBox>(std::make_shared<runtime::gl::textures::CubeTexture>(white),
                                                         "skybox");
  scene()->addChild(_skyBox);
  shareContext = true;
  _designLoaded = framework::models::makeHandler([this] {
    if (_design.object3d()) scene()->addChild(_design.object3d());
  });
  _design.add(events::View3dEvent::LOAD_3D_OBJECT, _designLoaded);
  _design.setCamera(camera());
  _design.setView3d(this);
  _design.addAssetLibraryListener();
  if (_gallery) attachGallery(*_gallery);
}

View3dDocument::View3dDocument() : View3dDocument(Vesk::model().custom()->view3d(), nullptr) {}

View3dDocument::View3dDocument(std::shared_ptr<View3dModel> design, std::shared_ptr<View3dModel> gallery)
    : View3dDocument(*design, gallery.get()) {
  _designOwner = std::move(design);
  _galleryOwner = std::move(gallery);
}

void View3dDocument::attachGallery(View3dModel& gallery) {
  // When the constructor calls this, _gallery is already set but _galleryLoaded is still empty, so
  // nothing is removed. Later calls take the listener off the old model before the pointer moves
  // on.
  if (_gallery && _galleryLoaded) _gallery->remove(events::View3dEvent::LOAD_3D_OBJECT, _galleryLoaded);
  _gallery = &gallery;
  _galleryLoaded = framework::models::makeHandler([this] {
    if (_gallery->object3d()) scene()->addChild(_gallery->object3d());
  });
  _gallery->add(events::View3dEvent::LOAD_3D_OBJECT, _galleryLoaded);
  _gallery->setCamera(camera());
  _gallery->setView3d(this);
}

void View3dDocument::attachGallery(std::shared_ptr<View3dModel> gallery) {
  attachGallery(*gallery);
  // Replacing the owner can destroy the old model, so it waits until the call above has removed
  // the listener from it.
  _galleryOwner = std::move(gallery);
}

runtime::geom::Rectangle View3dDocument::fitRect(double stageWidth, double stageHeight) {
  // The larger ratio wins, so neither side falls short. A 1080 x 2400 stage gives k 1.25 and a
  // 1350 x 2400 rectangle at x -135; place() then zooms to 1080 / 1350 = 0.8.
  const double k = std::max(stageWidth / 1080.0, stageHeight / 1920.0);
  const double w = 1080.0 * k, h = 1920.0 * k;
  return {(stageWidth - w) / 2, 0, w, h};
}

void View3dDocument::place(double stageWidth, double stageHeight) {
  const auto r = fitRect(stageWidth, stageHeight);
  x = r.x;
  y = r.y;
  setSize(static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height)));
  // On a stage taller than the content the view is wider than the screen: the frame is drawn
  // smaller, so it spans the screen's width as it spans the content's.
  setZoom(std::min(1.0, stageWidth / r.width));
  View3dModel::defaultRect = r;
}

// The handlers capture this view, so they must be off the models before it goes. The owner members
// are released only after this body, which keeps models held through them usable here. A model
// that has since been given another view keeps that one.
View3dDocument::~View3dDocument() {
  _design.remove(events::View3dEvent::LOAD_3D_OBJECT, _designLoaded);
  if (_design.view3d() == this) _design.setView3d(nullptr);
  if (_gallery) {
    _gallery->remove(events::View3dEvent::LOAD_3D_OBJECT, _galleryLoaded);
    if (_gallery->view3d() == this) _gallery->setView3d(nullptr);
  }
}

}  // namespace vesk::view3d
