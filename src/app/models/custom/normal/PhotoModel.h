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

namespace vesk::models::custom::normal {

// State of the eyeglass photo tool: the picked photo at its decoded size and its placement,
// fitted to the print's width when it arrives. Lives for the run.
class PhotoModel : public core::models::VeskModel {
 public:
  static constexpr const char* STATE_STANDBY = "standby";
  static constexpr const char* STATE_INPUT = "input";
  static constexpr const char* STATE_FIX = "fix";

  PhotoModel();
  ~PhotoModel() override;

  const std::string& state() const { return _state; }
  // Stores and always tells "photo_update_state".
  void setState(const std::string& state);
  std::optional<runtime::geom::Matrix> matrix;
  const std::shared_ptr<runtime::bitmap::BitmapData>& bitmapData() const { return _bitmapData; }
  bool supportsBrowseForImage() const;
  bool browsing() const;

  // Opens the camera roll; nothing without one or while a pick runs.
  void brows();
  // The placement that fits a photo of that size to the print's width, centred on the band.
  static runtime::geom::Matrix fitMatrix(double photoWidth, double photoHeight);
  // Drops the photo and its placement; state and browsing stay.
  void clear() override;

 private:
  void loaded(const std::shared_ptr<runtime::bitmap::BitmapData>& bitmap);

  std::string _state = STATE_STANDBY;
  std::shared_ptr<runtime::bitmap::BitmapData> _bitmapData;
  std::shared_ptr<media::CameraRollPicker> _picker;
};

}  // namespace vesk::models::custom::normal
