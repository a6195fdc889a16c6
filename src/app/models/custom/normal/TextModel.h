#pragma once

#include <string>
#include <vector>

#include "app/core/models/VeskModel.h"

namespace vesk::models::custom::normal {

// State of the eyeglass text tool. The tool screens fill in its state; clear() resets it and never fails.
class TextModel : public core::models::VeskModel {
 public:
  // The text fonts in the order the font sheet offers them.
  static std::vector<std::string> fontList() { return {"VESK Next TT", "Linux Libertine", "Journal"}; }
  void clear() override {}
};

}  // namespace vesk::models::custom::normal
