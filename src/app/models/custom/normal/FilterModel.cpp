/*
 * Makes the effect's result bitmap through the custom model on the first read and returns that
 * same bitmap afterwards.
 */
#include "app/models/custom/normal/FilterModel.h"

#include "app/Vesk.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"

namespace vesk::models::custom::normal {

const std::shared_ptr<runtime::bitmap::BitmapData>& FilterModel::bitmapData() {
  if (!_bitmapData) _bitmapData = Vesk::model().custom()->createEmptyPrintData();
  return _bitmapData;
}

}  // namespace vesk::models::custom::normal
