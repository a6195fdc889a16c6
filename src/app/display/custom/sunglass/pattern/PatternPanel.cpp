/*
 * Passes false on whatever the caller asks, so icons are built unmarked, even the one at the index
 * the sheet opened with.
 */
#include "app/display/custom/sunglass/pattern/PatternPanel.h"

namespace vesk::display::custom::sunglass::pattern {

PatternPanel::PatternPanel(OnSelect onSelect, int index, double containerY)
    : CollaborationPatternPanel(std::move(onSelect), index, containerY) {}

std::shared_ptr<runtime::display::Sprite> PatternPanel::makeIcon(int index, bool) const {
  return CollaborationPatternPanel::makeIcon(index, false);
}

}  // namespace vesk::display::custom::sunglass::pattern
