/*
 * Fills the panel with one icon per stamp of the collaboration model's current set.
 */
#include "app/display/custom/sunglass/stamp/StampPanel.h"

#include "app/Vesk.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/StampData.h"
#include "app/display/custom/sunglass/stamp/IconButton.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/normal/CollaborationModel.h"

namespace vesk::display::custom::sunglass::stamp {

// Without a set the count is 0. makeIcon() uses the set unchecked, so it may only be called with
// an index below this count while the set is there.
int StampPanel::iconCount() const {
  auto set = Vesk::model().collaboration()->tempPsGroupData();
  return set ? set->getStampLnegth() : 0;
}

std::shared_ptr<runtime::display::Sprite> StampPanel::makeIcon(int index, bool) const {
  return std::make_shared<IconButton>(Vesk::model().collaboration()->tempPsGroupData()->getStampAt(index)->iconBitmapData());
}

double StampPanel::tappedSize() const { return IconButton::SIZE; }

void StampPanel::prepare() { asset()->gotoAndStop("light"); }

}  // namespace vesk::display::custom::sunglass::stamp
