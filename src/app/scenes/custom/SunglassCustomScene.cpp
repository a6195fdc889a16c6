#include "app/scenes/custom/SunglassCustomScene.h"

namespace vesk::scenes::custom {

SunglassCustomScene::SunglassCustomScene() : CustomScene("sunglass_custom", true) {}

}  // namespace vesk::scenes::custom
