#include "app/models/custom/normal/FilterModel.h"

#include "app/Vesk.h"
#include "app/core/custom/effect/BlurEffect.h"
#include "app/core/custom/effect/HalfToneEffect.h"
#include "app/core/custom/effect/MeshEffect.h"
#include "app/core/custom/effect/MosaicEffect.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"

namespace vesk::models::custom::normal {

namespace effect = core::custom::effect;

FilterModel::FilterModel() : _effector(std::make_shared<effect::BlurEffect>()) {}

void FilterModel::setEffectorType(const std::string& type) {
  _effectorType = type;
  if (type == HALF_TONE) _effector = std::make_shared<effect::HalfToneEffect>();
  else if (type == BLUR) _effector = std::make_shared<effect::BlurEffect>();
  else if (type == MOSAIC) _effector = std::make_shared<effect::MosaicEffect>();
  else if (type == MESH) _effector = std::make_shared<effect::MeshEffect>();
}

std::shared_ptr<runtime::bitmap::BitmapData> FilterModel::makePrint() {
  auto custom = Vesk::modelPtr() ? Vesk::model().custom() : nullptr;
  return custom ? custom->createEmptyPrintData()
                : std::make_shared<runtime::bitmap::BitmapData>(CustomModel::TEMPLE_WIDTH, CustomModel::TEMPLE_HEIGHT,
                                                                true, 0);
}

const std::shared_ptr<runtime::bitmap::BitmapData>& FilterModel::bitmapData() {
  if (!_bitmapData) _bitmapData = makePrint();
  return _bitmapData;
}

const std::shared_ptr<runtime::bitmap::BitmapData>& FilterModel::baseBitmapData() {
  if (!_baseBitmapData) _baseBitmapData = makePrint();
  return _baseBitmapData;
}

void FilterModel::clear() {
  if (_bitmapData) _bitmapData->fillRect(_bitmapData->rect(), 0);
  if (_baseBitmapData) _baseBitmapData->fillRect(_baseBitmapData->rect(), 0);
  dispatch("clear");
}

}  // namespace vesk::models::custom::normal
