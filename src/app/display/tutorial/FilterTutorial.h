#pragma once

#include "app/display/tutorial/TypeTutorial.h"

namespace vesk::display::tutorial {

// The effect menu's tutorial (key "menu_filter"): the tool-type menu's script with its own caption.
class FilterTutorial : public TypeTutorial {
 public:
  static constexpr const char* KEY = "menu_filter";

  FilterTutorial() : TypeTutorial(KEY, "053") {}
};

}  // namespace vesk::display::tutorial
