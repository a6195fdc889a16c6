#pragma once

#include <memory>

#include "app/core/casts/VeskCast.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::display::custom {
class CustomSlider;
class CustomZoomButton;
class CustomPreviewButton;
}  // namespace vesk::display::custom

namespace vesk::scenes::custom {

// The editor cast of both editor scenes: puts the zoom slider, the zoom button and the 3D
// preview button into the tool UI layer, and hides them while the 3D preview shows.
class CustomCast : public core::casts::VeskCast {
 public:
  CustomCast();
  ~CustomCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::shared_ptr<display::custom::CustomSlider>& slider() const { return _slider; }
  const std::shared_ptr<display::custom::CustomZoomButton>& zoomButton() const { return _zoomButton; }
  const std::shared_ptr<display::custom::CustomPreviewButton>& previewButton() const { return _previewButton; }

 private:
  void setControlsVisible(bool visible);
  void listen(bool on);

  std::shared_ptr<display::custom::CustomSlider> _slider;
  std::shared_ptr<display::custom::CustomZoomButton> _zoomButton;
  std::shared_ptr<display::custom::CustomPreviewButton> _previewButton;
  framework::models::Handler _showStartHandler;
  framework::models::Handler _hideCompleteHandler;
  bool _listening = false;
};

}  // namespace vesk::scenes::custom
