#pragma once

#include <string>

#include "app/core/display/tutorial/AbstractTutorial.h"

namespace vesk::display::tutorial {

// The photo screen's tutorial (key "custom_photo"): the photo button in the middle of the tool
// bar, then the editor buttons the first time.
class PhotoTutorial : public core::display::tutorial::AbstractTutorial {
 public:
  static constexpr const char* KEY = "custom_photo";

  PhotoTutorial();
  void init() override;

 protected:
  // The first spotlight goes on the tool bar's control of that name.
  PhotoTutorial(std::string key, std::string captionId, std::string button);

 private:
  std::string _captionId;
  std::string _button;
};

}  // namespace vesk::display::tutorial
