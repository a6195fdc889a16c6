#pragma once

#include "app/casts/mypage/index/IndexCast.h"
#include "app/scenes/ListIndexScene.h"

namespace vesk::scenes::maypage::index {

// "mypage/index": the list under the header, with back and the menu button.
class IndexScene : public ListIndexScene<casts::mypage::index::IndexCast> {
 public:
  IndexScene();
};

}  // namespace vesk::scenes::maypage::index
