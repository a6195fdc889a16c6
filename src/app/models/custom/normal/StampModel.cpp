/*
 * Keeps the stamp screen's own mode, stamp and colour, and borrows the drawing layer and the event
 * names from PaintModel.
 */
#include "app/models/custom/normal/StampModel.h"

#include "app/Vesk.h"
#include "app/datas/custom/StampPattern.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PaintModel.h"
#include "app/models/custom/normal/PaletModel.h"

namespace vesk::models::custom::normal {

StampModel::StampModel()
    : _stamp(datas::custom::StampPattern::getStampList().front()), _palet(std::make_shared<PaletModel>()) {}

StampModel::~StampModel() = default;

void StampModel::setMode(const std::string& mode) {
  if (mode == _mode) return;
  _mode = mode;
  dispatch(PaintModel::PAINT_IMAGE_CHANGE_MODE);
}

void StampModel::setStamp(const std::string& stamp) {
  _stamp = stamp;
  dispatch(PaintModel::PALET_UPDATE_STAMP);
}

// Asking for the layer also creates it when the paint model has none yet; without a custom model
// the result is null.
std::shared_ptr<runtime::bitmap::BitmapData> StampModel::bitmapData() const {
  auto custom = Vesk::model().custom();
  return custom ? custom->paint()->bitmapData() : nullptr;
}

// The stamp is written directly, so no stamp event goes out. The palette's colour and the shared
// layer are left alone.
void StampModel::clear() {
  _stamp = datas::custom::StampPattern::getStampList().front();
  dispatch("clear");
}

}  // namespace vesk::models::custom::normal
