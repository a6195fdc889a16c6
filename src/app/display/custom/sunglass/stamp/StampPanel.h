#pragma once

#include "app/display/custom/normal/collaboration/CollaborationPatternPanel.h"

namespace vesk::display::custom::sunglass::stamp {

// The lens stamp sheet: the stamps of the set in work in a grid of four columns; a tap on one
// closes the sheet and hands its index and the grid's place to the callback. The index given
// is kept, not shown.
class StampPanel : public normal::collaboration::CollaborationPatternPanel {
 public:
  using CollaborationPatternPanel::CollaborationPatternPanel;

 protected:
  int iconCount() const override;
  std::shared_ptr<runtime::display::Sprite> makeIcon(int index, bool chosen) const override;
  void markChosen(int) override {}
  double tappedSize() const override;
  // Stamps lie on white, as on the other sheets of the editors.
  std::uint32_t groundColor() const override { return 0xFFFFFF; }
  void prepare() override;
};

}  // namespace vesk::display::custom::sunglass::stamp
