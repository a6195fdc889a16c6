#pragma once

#include <memory>

#include "app/framework/models/AbstractModel.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/gl/scene/SkyBox.h"
#include "runtime/gl/view/View3D.h"

namespace vesk::models::custom::view3d {
class View3dModel;
}

namespace vesk::view3d {

// The one 3D view of the run: a white surround, the shared perspective camera, and the scene
// into which the design's and the gallery's preview models put their loaded frames.
class View3dDocument : public runtime::gl::view::View3D {
 public:
  // The design model receives the asset library's announcements from now on; the gallery
  // model (may be null) shares the camera and view only.
  View3dDocument(models::custom::view3d::View3dModel& design, models::custom::view3d::View3dModel* gallery);
  // The run's one view: the design model of Vesk's global model; the gallery's preview model
  // joins with attachGallery() once it exists.
  View3dDocument();
  // The same with the models kept alive as long as the view.
  View3dDocument(std::shared_ptr<models::custom::view3d::View3dModel> design,
                 std::shared_ptr<models::custom::view3d::View3dModel> gallery);
  void attachGallery(models::custom::view3d::View3dModel& gallery);
  void attachGallery(std::shared_ptr<models::custom::view3d::View3dModel> gallery);
  ~View3dDocument();

  const std::shared_ptr<runtime::gl::scene::SkyBox>& skyBox() const { return _skyBox; }

  // The 1080 x 1920 content rectangle scaled to cover the whole stage, centred, with y 0.
  static runtime::geom::Rectangle fitRect(double stageWidth, double stageHeight);
  // Puts the view on that rectangle (in device pixels) and keeps it as the preview models'
  // default rectangle; where the rectangle is wider than the stage, the picture is zoomed out
  // to the stage's width.
  void place(double stageWidth, double stageHeight);

 private:
  std::shared_ptr<models::custom::view3d::View3dModel> _designOwner;
  std::shared_ptr<models::custom::view3d::View3dModel> _galleryOwner;
  models::custom::view3d::View3dModel& _design;
  models::custom::view3d::View3dModel* _gallery;
  std::shared_ptr<runtime::gl::scene::SkyBox> _skyBox;
  framework::models::Handler _designLoaded;
  framework::models::Handler _galleryLoaded;
};

}  // namespace vesk::view3d
