#pragma once

#include <string>

#include "app/core/display/tutorial/AbstractTutorial.h"

namespace vesk::display::tutorial {

// The tool-type menu's tutorial (key "menu_type"): the whole screen dimmed under one caption.
class TypeTutorial : public core::display::tutorial::AbstractTutorial {
 public:
  static constexpr const char* KEY = "menu_type";

  TypeTutorial();
  void init() override;

 protected:
  TypeTutorial(std::string key, std::string captionId);

 private:
  std::string _captionId;
};

}  // namespace vesk::display::tutorial
