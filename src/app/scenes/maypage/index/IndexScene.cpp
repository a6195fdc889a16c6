/*
 * Passes "081" to ListIndexScene, which supplies all of its behaviour.
 */
#include "app/scenes/maypage/index/IndexScene.h"

namespace vesk::scenes::maypage::index {

IndexScene::IndexScene() : ListIndexScene("081") {}

}  // namespace vesk::scenes::maypage::index
