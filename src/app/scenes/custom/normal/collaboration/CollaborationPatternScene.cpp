#include "app/scenes/custom/normal/collaboration/CollaborationPatternScene.h"

#include "app/Vesk.h"
#include "app/casts/custom/normal/collaboration/CollaborationPatternCast.h"
#include "app/models/GlobalModel.h"

namespace vesk::scenes::custom::normal::collaboration {

CollaborationPatternScene::CollaborationPatternScene()
    : ToolScene("collaboration_pattern", "collaboration_pattern",
                [] { return std::make_shared<casts::custom::normal::collaboration::CollaborationPatternCast>(); }) {
  // Overlapping until it is first made; from then on it unloads before the next screen loads.
  setOverlap(true);
}

void CollaborationPatternScene::create() {
  ToolScene::create();
  setOverlap(false);
  Vesk::model().setBackButtonEnabled(false);
}

}  // namespace vesk::scenes::custom::normal::collaboration
