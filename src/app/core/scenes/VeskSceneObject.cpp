/*
 * Keeps the title from construction and passes it to AppBindings only in create(), so an override
 * must call this create() too.
 */
#include "app/core/scenes/VeskSceneObject.h"

#include "app/core/AppBindings.h"

namespace vesk::core::scenes {

VeskSceneObject::VeskSceneObject(std::string name, const std::string& contentType, std::string title)
    : SceneObject(std::move(name), contentType), _title(std::move(title)) {
  _overlap = true;
}

void VeskSceneObject::create() { AppBindings::setTitle(_title); }

}  // namespace vesk::core::scenes
