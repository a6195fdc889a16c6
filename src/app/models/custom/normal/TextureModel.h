#pragma once

#include "app/core/models/VeskModel.h"

namespace vesk::models::custom::normal {

// State of the texture tool. The tool screens fill in its state; clear() resets it and never fails.
class TextureModel : public core::models::VeskModel {
 public:
  void clear() override {}
};

}  // namespace vesk::models::custom::normal
