#pragma once

#include "app/core/models/VeskModel.h"

namespace vesk::models::custom::sunglass {

// State of the lens text tool. The tool screens fill in its state; clear() resets it and never fails.
class SunglassTextModel : public core::models::VeskModel {
 public:
  void clear() override {}
};

}  // namespace vesk::models::custom::sunglass
