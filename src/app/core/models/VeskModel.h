#pragma once

#include "app/framework/models/Model.h"

namespace vesk::core::models {

// The app's base model: a bus with a reset hook that the app's models override.
class VeskModel : public framework::models::Model {
 public:
  virtual void clear() {}
};

}  // namespace vesk::core::models
