/*
 * Passes ToolScene the string "pattern" twice and a factory that makes a new casts PatternCast per
 * call.
 */
#include "app/scenes/custom/normal/pattern/PatternScene.h"

#include "app/casts/custom/normal/pattern/PatternCast.h"

namespace vesk::scenes::custom::normal::pattern {

PatternScene::PatternScene()
    : ToolScene("pattern", "pattern", [] { return std::make_shared<casts::custom::normal::pattern::PatternCast>(); }) {}

}  // namespace vesk::scenes::custom::normal::pattern
