#pragma once

#include <memory>
#include <string>

#include "app/core/models/VeskModel.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::models::custom::sunglass {

class SunglassPaletModel;

// State of the lens pen: mode, line width, the panel's scroll memory and the lens-sized pen
// layer the lines are drawn into. Lives for the run.
class SunglassPaintModel : public core::models::VeskModel {
 public:
  static constexpr const char* MODE_PEN = "pen";
  static constexpr const char* MODE_FILL = "fill";
  static constexpr const char* MODE_ERASER = "eraser";
  static constexpr const char* MODE_STAMP = "stamp";
  static constexpr const char* PAINT_IMAGE_CHANGE_MODE = "paint_image_change_mode";

  SunglassPaintModel();
  ~SunglassPaintModel() override;

  const std::string& mode() const { return _mode; }
  void setMode(const std::string& mode);
  std::string pen = "light";
  std::string stamp;
  double penScrollY = 0;
  const std::shared_ptr<SunglassPaletModel>& palet() const { return _palet; }
  // The pen layer, lens-sized, made on the first read.
  const std::shared_ptr<runtime::bitmap::BitmapData>& bitmapData();
  // Every pixel of the layer transparent (nothing when it was never made).
  void clearLayer();

  void clear() override;

 private:
  std::string _mode = MODE_PEN;
  std::shared_ptr<SunglassPaletModel> _palet;
  std::shared_ptr<runtime::bitmap::BitmapData> _bitmapData;
};

}  // namespace vesk::models::custom::sunglass
