#include "app/models/custom/normal/FilterModel.h"

#include "app/Vesk.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"

namespace vesk::models::custom::normal {

const std::shared_ptr<runtime::bitmap::BitmapData>& FilterModel::bitmapData() {
  if (!_bitmapData) {
    auto custom = Vesk::model().custom();
    _bitmapData = custom ? custom->createEmptyPrintData()
                         : std::make_shared<runtime::bitmap::BitmapData>(CustomModel::TEMPLE_WIDTH,
                                                                         CustomModel::TEMPLE_HEIGHT, true, 0);
  }
  return _bitmapData;
}

}  // namespace vesk::models::custom::normal
