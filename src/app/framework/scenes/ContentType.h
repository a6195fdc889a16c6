#pragma once

#include "app/framework/utils/Error.h"

namespace vesk::framework::scenes {

// The two kinds of scene content.
class ContentType {
 public:
  static constexpr const char* SPRITE = "sprite";
  static constexpr const char* SCROLL_CONTAINER = "scrollContainer";

  ContentType() { throw utils::Error("このクラスのインスタンス化は行えません。"); }
};

}  // namespace vesk::framework::scenes
