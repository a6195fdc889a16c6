/*
 * Passes its three arguments on to WritingScene, which supplies all of the behaviour.
 */
#include "app/scenes/shopping/DesignGuideScene.h"

namespace vesk::scenes::shopping {

DesignGuideScene::DesignGuideScene(std::string name, std::string page, std::string title)
    : WritingScene(std::move(name), std::move(page), std::move(title)) {}

}  // namespace vesk::scenes::shopping
