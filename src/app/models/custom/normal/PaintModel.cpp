/*
 * Holds the brush choices and a paint layer made on demand; setMode() and setStamp() tell
 * listeners only of a real change.
 */
#include "app/models/custom/normal/PaintModel.h"

#include "app/Vesk.h"
#include "app/datas/custom/StampPattern.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PaletModel.h"

namespace vesk::models::custom::normal {

PaintModel::PaintModel()
    : _stamp(datas::custom::StampPattern::getStampList().front()), _palet(std::make_shared<PaletModel>()) {}

PaintModel::~PaintModel() = default;

void PaintModel::setMode(const std::string& mode) {
  if (mode == _mode) return;
  _mode = mode;
  dispatch(PAINT_IMAGE_CHANGE_MODE);
}

void PaintModel::setStamp(const std::string& stamp) {
  if (stamp == _stamp) return;
  _stamp = stamp;
  dispatch(PALET_UPDATE_STAMP);
}

const std::shared_ptr<runtime::bitmap::BitmapData>& PaintModel::bitmapData() {
  if (!_bitmapData) _bitmapData = Vesk::model().custom()->createEmptyPrintData();
  return _bitmapData;
}

// The pixels are zeroed in place, so whoever holds the layer keeps the same bitmap. Before the
// first bitmapData() there is no layer, and only the event goes out.
void PaintModel::clear() {
  if (_bitmapData) _bitmapData->fillRect(_bitmapData->rect(), 0);
  dispatch("clear");
}

}  // namespace vesk::models::custom::normal
