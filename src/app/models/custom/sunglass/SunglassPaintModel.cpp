#include "app/models/custom/sunglass/SunglassPaintModel.h"

#include "app/models/custom/CustomModel.h"
#include "app/models/custom/sunglass/SunglassPaletModel.h"

namespace vesk::models::custom::sunglass {

SunglassPaintModel::SunglassPaintModel() : _palet(std::make_shared<SunglassPaletModel>()) {}

SunglassPaintModel::~SunglassPaintModel() = default;

void SunglassPaintModel::setMode(const std::string& mode) {
  if (mode == _mode) return;
  _mode = mode;
  dispatch(PAINT_IMAGE_CHANGE_MODE);
}

const std::shared_ptr<runtime::bitmap::BitmapData>& SunglassPaintModel::bitmapData() {
  // Always lens-sized: the layer is read only in sunglass mode, and one made earlier must fit.
  if (!_bitmapData) _bitmapData = CustomModel::createEmptySunglassPrintData();
  return _bitmapData;
}

void SunglassPaintModel::clearLayer() {
  if (_bitmapData) _bitmapData->fillRect(_bitmapData->rect(), 0);
}

void SunglassPaintModel::clear() {
  clearLayer();
  dispatch("clear");
}

}  // namespace vesk::models::custom::sunglass
