#pragma once

#include <memory>
#include <string>

#include "app/core/models/VeskModel.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::models::custom::normal {

class PaletModel;

// State of the eyeglass brush: mode, pen width, stamp, colour and the print-size paint layer
// that the paint and stamp screens draw into. Lives for the run.
class PaintModel : public core::models::VeskModel {
 public:
  static constexpr const char* MODE_PEN = "pen";
  static constexpr const char* MODE_FILL = "fill";
  static constexpr const char* MODE_ERASER = "eraser";
  static constexpr const char* MODE_STAMP = "stamp";
  static constexpr const char* PAINT_IMAGE_CHANGE_MODE = "paint_image_change_mode";
  static constexpr const char* PALET_UPDATE_STAMP = "palet_update_stamp";

  PaintModel();
  ~PaintModel() override;

  const std::string& mode() const { return _mode; }
  void setMode(const std::string& mode);
  std::string pen = "light";
  const std::string& stamp() const { return _stamp; }
  void setStamp(const std::string& stamp);
  double penScrollY = 0;
  const std::shared_ptr<PaletModel>& palet() const { return _palet; }
  // The paint layer, made at the design's print size on the first read.
  const std::shared_ptr<runtime::bitmap::BitmapData>& bitmapData();
  bool hasBitmapData() const { return static_cast<bool>(_bitmapData); }

  // Empties the layer; mode, pen, stamp, colour and scroll positions stay.
  void clear() override;

 private:
  std::string _mode = MODE_PEN;
  std::string _stamp;
  std::shared_ptr<PaletModel> _palet;
  std::shared_ptr<runtime::bitmap::BitmapData> _bitmapData;
};

}  // namespace vesk::models::custom::normal
