#include "app/display/custom/sunglass/pattern/PatternPanel.h"

namespace vesk::display::custom::sunglass::pattern {

PatternPanel::PatternPanel(OnSelect onSelect, int index, double containerY)
    : CollaborationPatternPanel(std::move(onSelect), index, containerY, Marking{false, 170}) {}

}  // namespace vesk::display::custom::sunglass::pattern
