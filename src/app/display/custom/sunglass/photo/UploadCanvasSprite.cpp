/*
 * Builds and rebuilds the one shared canvas on which a lens photo is placed. setBitmapData() lays
 * out the layers for a photo, or for none when given null, and ties drags to the matrix kept in
 * the upload model. Drawing works in two ways: drawPhotoInto() takes the photo alone, while a draw
 * of the whole canvas has to be wrapped in hidePadding() and showPadding().
 */
#include "app/display/custom/sunglass/photo/UploadCanvasSprite.h"

#include "app/Vesk.h"
#include "app/core/display/PrintArea.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/display/custom/DragFrame.h"
#include "app/display/custom/sunglass/LensBackdrop.h"
#include "app/display/custom/sunglass/photo/ImageObject.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/sunglass/SunglassUploadModel.h"

namespace vesk::display::custom::sunglass::photo {

using runtime::geom::Matrix;

namespace {
// Never destroyed at exit: its objects use the drag registry, which may be gone by then.
std::shared_ptr<UploadCanvasSprite>& instance() {
  static auto* s = new std::shared_ptr<UploadCanvasSprite>();
  return *s;
}
}  // namespace

std::shared_ptr<UploadCanvasSprite> UploadCanvasSprite::getInstance() {
  if (!instance()) instance() = std::make_shared<UploadCanvasSprite>();
  return instance();
}

void UploadCanvasSprite::hidePadding() {
  ObjectCanvasSprite::hidePadding();
  if (_veil) _veil->setVisible(false);
  if (_copyright) _copyright->setVisible(false);
}

void UploadCanvasSprite::showPadding() {
  ObjectCanvasSprite::showPadding();
  if (_veil) _veil->setVisible(true);
  if (_copyright) _copyright->setVisible(true);
}

void UploadCanvasSprite::drawPhotoInto(runtime::bitmap::BitmapData& target) const {
  if (!_image) return;
  const double s = Vesk::model().custom()->contentToOutputScale();
  // The scale is appended after the photo's own matrix, so its offset grows too: with s = 2, a
  // photo at (10, 20) lands at (20, 40).
  Matrix m = _image->transformationMatrix();
  m.concat(Matrix(s, 0, 0, s, 0, 0));
  target.draw(*_image, m, true);
}

void UploadCanvasSprite::setBitmapData(const std::shared_ptr<runtime::bitmap::BitmapData>& photo) {
  auto custom = Vesk::model().custom();
  auto model = custom->sunglassUpload();
  drawBackdrop();
  // The temp layer and the veil are made once and kept across photos; only the masks, the photo
  // and the overlays are renewed below.
  if (!_temp) {
    _temp = std::make_shared<runtime::display::Shape>();
    _veil = std::make_shared<runtime::display::Shape>();
    addChildAt(_temp, getChildIndex(backdrop().get()) + 1);
    addChildAt(_veil, getChildIndex(_temp.get()) + 1);
    LensBackdrop::drawLayer(_temp->graphics(), model->tempBitmapData());
  }
  const double s = custom->outputToContentScale();
  _veil->graphics().clear();
  _veil->graphics().beginFill(0xFFFFFF, 0.5);
  _veil->graphics().drawRect(0, 0, custom->outputWidth() * s, custom->outputHeight() * s);
  _veil->graphics().endFill();
  _veil->setVisible(true);
  if (_image) {
    _image->removeFromParent();
    _image->dispose();
  }
  _image.reset();
  // The overlays come off here and go back after the photo is added, which keeps them above it.
  dropOverlays();
  replaceMask();
  if (_tempMask) _tempMask->removeFromParent();
  _tempMask = core::display::PrintArea::createMask();
  _tempMask->setScale(s);
  addChildAt(_tempMask, getChildIndex(_veil.get()) + 1);
  _temp->setMask(_tempMask);

  if (photo) {
    _image = std::make_shared<ImageObject>(photo);
    // Centres the photo on whole units. The shift rounds down for negative values too: a print
    // 1000 wide on display and a photo 1301 wide give dx = -301 and x = -151.
    const auto dx = static_cast<std::int64_t>(custom->outputWidth() * s - photo->width());
    const auto dy = static_cast<std::int64_t>(custom->outputHeight() * s - photo->height());
    _image->setPosition(static_cast<double>(dx >> 1), static_cast<double>(dy >> 1));
    // Each drag stores its matrix in the model, and the same matrix is handed to applyPlacement()
    // at the end, so a placement outlives a rebuild of the canvas.
    attachDrag(
        *_image, [model](const Matrix& m) { model->matrix = m; }, [] { return true; }, nullptr);
    addChild(_image);
  }
  addOverlays();
  auto group = Vesk::model().collaboration()->tempPsGroupData();
  if (photo && group) {
    if (!_copyright) _copyright = std::make_shared<runtime::display::Shape>();
    _copyright->graphics().clear();
    LensBackdrop::drawLayer(_copyright->graphics(), group->copyrightBitmapData());
    _copyright->setTouchable(false);
    _copyright->setVisible(true);
    addChildAt(_copyright, getChildIndex(dragFrame().get()));
  }
  if (photo) {
    dragFrame()->setPosition(_image->x(), _image->y());
    dragFrame()->setSize(photo->width(), photo->height());
  }
  // Also runs without a photo, with a null object.
  applyPlacement(_image.get(), model->matrix);
}

void UploadCanvasSprite::dispose() {
  if (auto p = padding()) p->removeFromParent();
}

}  // namespace vesk::display::custom::sunglass::photo
