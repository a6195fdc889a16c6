/*
 * Passes "080" to ListIndexScene, which supplies all of its behaviour.
 */
#include "app/scenes/gallery/index/IndexScene.h"

namespace vesk::scenes::gallery::index {

IndexScene::IndexScene() : ListIndexScene("080") {}

}  // namespace vesk::scenes::gallery::index
