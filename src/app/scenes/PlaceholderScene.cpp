#include "app/scenes/PlaceholderScene.h"

#include <algorithm>
#include <cctype>

#include "app/VeskStr.h"

namespace vesk::scenes {

std::string PlaceholderScene::titleText(const std::string& title) {
  if (title == "-") return "";
  const bool id = !title.empty() && std::all_of(title.begin(), title.end(), [](unsigned char c) { return std::isdigit(c); });
  return id ? VeskStr::getStringById(title) : title;
}

PlaceholderScene::PlaceholderScene(Spec spec)
    : VeskSceneObject(spec.name, spec.contentType, titleText(spec.title)), _spec(std::move(spec)) {
  _overlap = _spec.overlap;
}

void PlaceholderScene::create() {
  ++_creates;
  if (_spec.overlapOffOnceCreated) _overlap = false;
  VeskSceneObject::create();
}

}  // namespace vesk::scenes
