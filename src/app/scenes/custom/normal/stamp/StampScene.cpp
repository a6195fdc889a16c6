/*
 * Passes ToolScene the string "stamp" twice and a factory that makes a new StampCast per call.
 */
#include "app/scenes/custom/normal/stamp/StampScene.h"

#include "app/casts/custom/normal/stamp/StampCast.h"

namespace vesk::scenes::custom::normal::stamp {

StampScene::StampScene()
    : ToolScene("stamp", "stamp", [] { return std::make_shared<casts::custom::normal::stamp::StampCast>(); }) {}

}  // namespace vesk::scenes::custom::normal::stamp
