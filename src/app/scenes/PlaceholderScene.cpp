/*
 * Builds a scene from a Setup, resolving its title to text and counting its creations.
 */
#include "app/scenes/PlaceholderScene.h"

#include <algorithm>
#include <cctype>

#include "app/VeskStr.h"

namespace vesk::scenes {

std::string PlaceholderScene::titleText(const std::string& title) {
  if (title == "-") return "";
  // Digits alone make an id; all_of is true for an empty text, hence the first test.
  const bool id = !title.empty() && std::all_of(title.begin(), title.end(), [](unsigned char c) { return std::isdigit(c); });
  return id ? VeskStr::getStringById(title) : title;
}

PlaceholderScene::PlaceholderScene(Setup setup)
    : VeskSceneObject(setup.name, setup.contentType, titleText(setup.title)), _setup(std::move(setup)) {
  _overlap = _setup.overlap;
}

void PlaceholderScene::create() {
  ++_creates;
  if (_setup.overlapOffOnceCreated) _overlap = false;
  VeskSceneObject::create();
}

}  // namespace vesk::scenes
