#pragma once

#include <functional>
#include <memory>

#include "app/display/custom/CustomIconButton.h"

namespace vesk::display::tutorial {
class CustomHeaderTutorial;
}

namespace vesk::display::custom {

// Switches the editor between "standby" and "zoom". Its icon shows zoom-in at rest and
// zoom-out while zoomed; disabled (no touch, icon shrunk) in the 3D preview, while shuffling
// and in preview mode.
class CustomZoomButton : public CustomIconButton {
 public:
  CustomZoomButton();

  static bool isEnabledFor(const std::string& state, bool previewMode);
  // 1: zoom-in icon, 2: zoom-out icon.
  int iconFrame() const { return _iconFrame; }
  void tap() override;

  // The zoom tutorial, appended each time zoom is switched on (it shows itself until its flag
  // is set); made once for the run by the first zoom button.
  static const std::shared_ptr<tutorial::CustomHeaderTutorial>& tutorial();
  static void resetTutorial();

 protected:
  void prepareIcon() override;
  void updateEnabled() override;

 private:
  void setIconFrame(int frame);

  int _iconFrame = 1;
};

}  // namespace vesk::display::custom
