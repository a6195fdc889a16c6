#pragma once

#include "app/casts/gallery/index/IndexCast.h"
#include "app/scenes/ListIndexScene.h"

namespace vesk::scenes::gallery::index {

// "gallery/index": the list under the header, with back and the menu button.
class IndexScene : public ListIndexScene<casts::gallery::index::IndexCast> {
 public:
  IndexScene();
};

}  // namespace vesk::scenes::gallery::index
