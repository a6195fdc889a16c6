#pragma once

#include <memory>
#include <string_view>

#include "app/core/display/tutorial/AbstractTutorial.h"

namespace vesk::display::tutorial {

// The editor's zoom tutorial (key "custom_zoom"), in both modes: the zoom slider run to the far
// end and back (panning the zoomed canvas), then the zoom button. One object for the run, made
// by the first zoom button and appended at each switch to zoom until it has completed. It
// leaves the editor-button flag to the other editor scripts.
class CustomHeaderTutorial : public core::display::tutorial::AbstractTutorial {
 public:
  static constexpr const char* KEY = "custom_zoom";

  CustomHeaderTutorial();
  void init() override;
  void dispose() override;

  // "sliderPosition": the design model's, so one tween runs the clip and the canvas together.
  void setProperty(std::string_view name, double value) override;
  double getProperty(std::string_view name) const override;

  const std::shared_ptr<runtime::artwork::ArtworkClip>& slider() const { return _slider; }

 private:
  std::shared_ptr<runtime::artwork::ArtworkClip> _slider;
};

}  // namespace vesk::display::tutorial
