/*
 * Passes ToolScene the string "paint" twice and a factory that makes a new PaintCast per call.
 */
#include "app/scenes/custom/normal/paint/PaintScene.h"

#include "app/casts/custom/normal/paint/PaintCast.h"

namespace vesk::scenes::custom::normal::paint {

PaintScene::PaintScene()
    : ToolScene("paint", "paint", [] { return std::make_shared<casts::custom::normal::paint::PaintCast>(); }) {}

}  // namespace vesk::scenes::custom::normal::paint
