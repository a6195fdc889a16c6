/*
 * Switches the active 3D view to the gallery's and loads the gallery's entries on entry, then
 * clears them on leaving. The design's view is emptied both ways.
 */
#include "app/scenes/gallery/GallaryScene.h"

#include "app/Vesk.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/gallery/GalleryModel.h"

namespace vesk::scenes::gallery {

GallaryScene::GallaryScene() : VeskSceneObject("gallery", "sprite", "") {}

void GallaryScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  // There may be no design model, so it is checked here and in destroy.
  if (auto custom = model.custom()) custom->view3d()->clear();
  auto gallery = model.galleryModel();
  model.setActive3dModel(gallery->view3d());
  gallery->load();
}

void GallaryScene::destroy() {
  auto& model = Vesk::model();
  model.galleryModel()->clear();
  if (auto custom = model.custom()) custom->view3d()->clear();
  VeskSceneObject::destroy();
}

}  // namespace vesk::scenes::gallery
