#pragma once

#include <memory>

#include "app/core/models/VeskModel.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::models::custom::normal {

// State of the effect screens. Holds, for now, only the print-size effect layer.
class FilterModel : public core::models::VeskModel {
 public:
  // A transparent bitmap of the design's print size, made on the first read and kept.
  const std::shared_ptr<runtime::bitmap::BitmapData>& bitmapData();
  void clear() override {}

 private:
  std::shared_ptr<runtime::bitmap::BitmapData> _bitmapData;
};

}  // namespace vesk::models::custom::normal
