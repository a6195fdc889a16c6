/*
 * Adds nothing to WritingScene except a distinct type for the factory to build.
 */
#include "app/scenes/shopping/DesignLayoutScene.h"

namespace vesk::scenes::shopping {

DesignLayoutScene::DesignLayoutScene(std::string name, std::string page, std::string title)
    : WritingScene(std::move(name), std::move(page), std::move(title)) {}

}  // namespace vesk::scenes::shopping
