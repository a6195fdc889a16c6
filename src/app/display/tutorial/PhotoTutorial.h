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
  PhotoTutorial(std::string key, std::string captionId);

 private:
  std::string _captionId;
};

}  // namespace vesk::display::tutorial
