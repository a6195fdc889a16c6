#pragma once

#include "app/display/custom/normal/collaboration/CollaborationPatternPanel.h"
#include "app/display/custom/normal/collaboration/IconButton.h"

namespace vesk::display::custom::sunglass::pattern {

// The lens pattern sheet: the temple pattern sheet with no icon marked as the current one and
// a tapped icon springing to 170 units.
class PatternPanel : public normal::collaboration::CollaborationPatternPanel {
 public:
  PatternPanel(OnSelect onSelect, int index, double containerY);

 protected:
  std::shared_ptr<runtime::display::Sprite> makeIcon(int index, bool chosen) const override;
  void markChosen(int) override {}
  double tappedSize() const override { return 170; }

 private:
  using IconButton = normal::collaboration::IconButton;
};

}  // namespace vesk::display::custom::sunglass::pattern
