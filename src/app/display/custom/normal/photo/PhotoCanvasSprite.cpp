/*
 * Keeps one shared canvas and rebuilds its layers for each photo it is given. setBitmapData()
 * takes down the old photo and overlays, centres the new photo, and applies the placement saved in
 * the photo model last. The drag callback writes its matrix back to that model, so a rebuild can
 * bring the photo back where it was left.
 */
#include "app/display/custom/normal/photo/PhotoCanvasSprite.h"

#include "app/Vesk.h"
#include "app/display/custom/DragFrame.h"
#include "app/display/custom/normal/photo/ImageObject.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PhotoModel.h"

namespace vesk::display::custom::normal::photo {

namespace {
// Never destroyed at exit: its objects use the drag registry, which may be gone by then.
std::shared_ptr<PhotoCanvasSprite>& instance() {
  static auto* s = new std::shared_ptr<PhotoCanvasSprite>();
  return *s;
}
}  // namespace

std::shared_ptr<PhotoCanvasSprite> PhotoCanvasSprite::getInstance() {
  if (!instance()) instance() = std::make_shared<PhotoCanvasSprite>();
  return instance();
}

void PhotoCanvasSprite::resetInstance() {
  if (auto& s = instance()) {
    s->removeFromParent();
    // The photo is disposed here because dispose() only takes the padding off.
    if (s->_image) s->_image->dispose();
  }
  instance().reset();
}

void PhotoCanvasSprite::setBitmapData(const std::shared_ptr<runtime::bitmap::BitmapData>& photo) {
  drawBackdrop();
  if (_image) {
    _image->removeFromParent();
    _image->dispose();
  }
  _image.reset();
  dropOverlays();
  replaceMask();

  auto custom = Vesk::model().custom();
  auto model = custom->photo();
  const double s = custom->outputToContentScale();
  if (photo) {
    _image = std::make_shared<ImageObject>(photo);
    // Halves whole-pixel margins by shifting: 101 gives 50, and a photo larger than the canvas
    // gives a negative margin, -5 becoming -3.
    const auto dx = static_cast<std::int64_t>(custom->outputWidth() * s - photo->width());
    const auto dy = static_cast<std::int64_t>(custom->outputHeight() * s - photo->height());
    _image->setPosition(static_cast<double>(dx >> 1), static_cast<double>(dy >> 1));
    attachDrag(
        *_image, [model](const runtime::geom::Matrix& m) { model->matrix = m; }, [] { return true; }, nullptr);
    addChild(_image);
  }
  // Comes after the photo is added, so the overlays lie over it.
  addOverlays();
  if (photo) {
    dragFrame()->setPosition(_image->x(), _image->y());
    dragFrame()->setSize(photo->width(), photo->height());
  }
  applyPlacement(_image.get(), model->matrix);
}

void PhotoCanvasSprite::dispose() {
  if (auto p = padding()) p->removeFromParent();
}

}  // namespace vesk::display::custom::normal::photo
