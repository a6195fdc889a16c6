#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/core/models/VeskModel.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/geom/Matrix.h"

namespace vesk::media {
class CameraRollPicker;
}

namespace vesk::models::custom::sunglass {

// State of the lens photo: the picked photo turned black and white at its full size, its
// placement, and the lens-sized temp layer that a copy or mirror flattens the photo into.
// Lives for the run.
class SunglassUploadModel : public core::models::VeskModel {
 public:
  using Bitmap = std::shared_ptr<runtime::bitmap::BitmapData>;
  static constexpr const char* STATE_STANDBY = "standby";

  SunglassUploadModel();
  ~SunglassUploadModel() override;

  const Bitmap& bitmapData() const { return _bitmapData; }
  std::optional<runtime::geom::Matrix> matrix;
  const Bitmap& tempBitmapData();
  void clearTemp();
  std::string state = STATE_STANDBY;
  bool browsing() const;

  // Opens the camera roll; nothing without one or while a pick runs.
  void brows();
  // In place: blue 0-127 becomes opaque black, blue 128-255 opaque white; red, green and alpha
  // play no part. Blue is read unpremultiplied (a fully transparent pixel keeps none).
  static void toBlackAndWhite(runtime::bitmap::BitmapData& photo);
  // The steps after a decoded pick: fitted to the print's width, centred, black and white.
  void loaded(const Bitmap& bitmap);

  // Drops the photo and its placement; the temp layer and the state stay.
  void clear() override;

 private:
  Bitmap _bitmapData;
  Bitmap _tempBitmapData;
  std::shared_ptr<media::CameraRollPicker> _picker;
};

}  // namespace vesk::models::custom::sunglass
