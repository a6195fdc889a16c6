/*
 * Takes a photo from the camera roll picker, fits it to the print's width and holds bitmap and
 * placement together until clear(). brows() starts a pick, and the picker's callbacks turn its
 * outcome into photo events.
 */
#include "app/models/custom/normal/PhotoModel.h"

#include <cmath>

#include "app/Vesk.h"
#include "app/events/PhotoEvent.h"
#include "app/media/CameraRollPicker.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "runtime/core/Log.h"

namespace vesk::models::custom::normal {

PhotoModel::PhotoModel() {
  media::CameraRollPicker::Callbacks callbacks;
  callbacks.loaded = [this](const std::shared_ptr<runtime::bitmap::BitmapData>& bitmap) { loaded(bitmap); };
  callbacks.cancel = [this] { dispatch(events::PhotoEvent::CANCEL); };
  callbacks.error = [this] { dispatch(events::PhotoEvent::IMAGE_LOAD_ERROR); };
  _picker = std::make_shared<media::CameraRollPicker>(std::move(callbacks));
}

PhotoModel::~PhotoModel() = default;

void PhotoModel::setState(const std::string& state) {
  _state = state;
  dispatch(events::PhotoEvent::UPDATE_STATE);
}

bool PhotoModel::supportsBrowseForImage() const { return media::CameraRollPicker::supportsBrowseForImage(); }

bool PhotoModel::browsing() const { return _picker->browsing(); }

void PhotoModel::brows() { _picker->brows(); }

// Both sizes must be above zero; loaded() checks this first. With a print of 1000 x 400 content
// units, a 2000 x 1000 photo gets s = 0.5 and a band of 400 - 500 = -100, so y is -50 and the
// photo overhangs equally above and below.
runtime::geom::Matrix PhotoModel::fitMatrix(double photoWidth, double photoHeight) {
  auto custom = Vesk::model().custom();
  const double toContent = custom->outputToContentScale();
  const double s = custom->outputWidth() * toContent / photoWidth;
  const auto band = static_cast<std::int64_t>(custom->outputHeight() * toContent - photoHeight * s);
  return runtime::geom::Matrix(s, 0, 0, s, 0, static_cast<double>(band >> 1));
}

void PhotoModel::loaded(const std::shared_ptr<runtime::bitmap::BitmapData>& bitmap) {
  try {
    if (bitmap->width() <= 0 || bitmap->height() <= 0) throw std::runtime_error("empty photo");
    // Fitted before anything is replaced, so a failure here keeps the previous photo and its
    // placement.
    const auto fitted = fitMatrix(bitmap->width(), bitmap->height());
    // The same bitmap arriving again must not be disposed, as it is about to be kept.
    if (_bitmapData && _bitmapData != bitmap) _bitmapData->dispose();
    matrix = fitted;
    _bitmapData = bitmap;
  } catch (const std::exception& e) {
    runtime::core::Log::warn(std::string("photo not fitted: ") + e.what());
    dispatch(events::PhotoEvent::IMAGE_LOAD_ERROR);
    return;
  }
  // Sent outside the try, so an exception from a listener is not reported as a load error.
  dispatch(events::PhotoEvent::IMAGE_LOAD_COMPLETE);
}

void PhotoModel::clear() {
  matrix.reset();
  if (_bitmapData) _bitmapData->dispose();
  _bitmapData.reset();
  _picker->unload();
  dispatch("clear");
}

}  // namespace vesk::models::custom::normal
