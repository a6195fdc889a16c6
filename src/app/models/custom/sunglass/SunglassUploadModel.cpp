/*
 * Takes a photo from the camera roll to a placed black and white bitmap. The picker's callbacks
 * lead into loaded() or straight to a PhotoEvent; loaded() fits, converts and stores the photo and
 * then dispatches. The temp layer is separate: it is made on the first read, and clearTemp() wipes
 * it without freeing it.
 */
#include "app/models/custom/sunglass/SunglassUploadModel.h"

#include <cstdint>

#include "app/events/PhotoEvent.h"
#include "app/media/CameraRollPicker.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PhotoModel.h"
#include "runtime/core/Log.h"

namespace vesk::models::custom::sunglass {

SunglassUploadModel::SunglassUploadModel() {
  media::CameraRollPicker::Callbacks callbacks;
  callbacks.loaded = [this](const Bitmap& bitmap) { loaded(bitmap); };
  callbacks.cancel = [this] { dispatch(events::PhotoEvent::CANCEL); };
  callbacks.error = [this] { dispatch(events::PhotoEvent::IMAGE_LOAD_ERROR); };
  _picker = std::make_shared<media::CameraRollPicker>(std::move(callbacks));
}

SunglassUploadModel::~SunglassUploadModel() = default;

const SunglassUploadModel::Bitmap& SunglassUploadModel::tempBitmapData() {
  if (!_tempBitmapData) _tempBitmapData = CustomModel::createEmptySunglassPrintData();
  return _tempBitmapData;
}

void SunglassUploadModel::clearTemp() {
  if (_tempBitmapData) _tempBitmapData->fillRect(_tempBitmapData->rect(), 0);
}

bool SunglassUploadModel::browsing() const { return _picker->browsing(); }

void SunglassUploadModel::brows() { _picker->brows(); }

void SunglassUploadModel::toBlackAndWhite(runtime::bitmap::BitmapData& photo) {
  unsigned char* base = photo.data();
  const int stride = photo.stride();
  for (int y = 0; y < photo.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < photo.width(); ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      std::uint32_t blue = p & 0xFF;
      // Pixels are stored premultiplied, so blue is divided by alpha with rounding: blue 64 at
      // alpha 128 gives (16320 + 64) / 128 = 128 and turns white, while 63 gives 126 and turns
      // black.
      if (a != 0 && a != 0xFF) blue = (blue * 255 + a / 2) / a;
      row[x] = blue <= 127 ? 0xFF000000u : 0xFFFFFFFFu;
    }
  }
  photo.markDirty();
}

void SunglassUploadModel::loaded(const Bitmap& bitmap) {
  try {
    if (!bitmap || bitmap->width() <= 0 || bitmap->height() <= 0) throw std::runtime_error("empty photo");
    // Computed before anything is changed: a throw here or above leaves the previous photo and
    // placement as they were and ends in IMAGE_LOAD_ERROR.
    const auto fitted = normal::PhotoModel::fitMatrix(bitmap->width(), bitmap->height());
    toBlackAndWhite(*bitmap);
    // The same bitmap loaded again must not be disposed, since it is about to be kept.
    if (_bitmapData && _bitmapData != bitmap) _bitmapData->dispose();
    _bitmapData = bitmap;
    matrix = fitted;
  } catch (const std::exception& e) {
    runtime::core::Log::warn(std::string("lens photo not placed: ") + e.what());
    dispatch(events::PhotoEvent::IMAGE_LOAD_ERROR);
    return;
  }
  dispatch(events::PhotoEvent::IMAGE_LOAD_COMPLETE);
}

void SunglassUploadModel::clear() {
  matrix.reset();
  if (_bitmapData) _bitmapData->dispose();
  _bitmapData.reset();
  _picker->unload();
  dispatch("clear");
}

}  // namespace vesk::models::custom::sunglass
