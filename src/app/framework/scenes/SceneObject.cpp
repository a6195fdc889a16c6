/*
 * Builds a scene's display content from its type and keeps its child scenes in an ordered list.
 * Lookups by path go down one name at a time through getSceneByName, which searches from the
 * newest child. The key listener is made on first use and then kept.
 */
#include "app/framework/scenes/SceneObject.h"

#include <algorithm>

#include "app/framework/scenes/ContentType.h"
#include "app/framework/utils/ArgumentError.h"
#include "runtime/display/Sprite.h"
#include "runtime/ui/ScrollContainer.h"

namespace vesk::framework::scenes {

namespace {
// A trailing separator yields an empty last part: "a/" gives "a" and an empty string.
std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    auto at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}
}  // namespace

SceneObject::SceneObject(std::string name, const std::string& contentType)
    : _name(std::move(name)), _contentType(contentType) {
  if (contentType == ContentType::SPRITE) {
    _content = std::make_shared<runtime::display::Sprite>();
  } else if (contentType == ContentType::SCROLL_CONTAINER) {
    auto scroll = std::make_shared<runtime::ui::ScrollContainer>();
    scroll->setVerticalScrollPolicy(runtime::ui::ScrollPolicy::On);
    scroll->setHorizontalScrollPolicy(runtime::ui::ScrollPolicy::Off);
    _content = scroll;
  } else {
    // Thrown from the constructor, so no scene exists with another content type.
    throw utils::ArgumentError("パラメータに不正な値が使用されました。");
  }
}

std::shared_ptr<SceneObject> SceneObject::addScene(std::shared_ptr<SceneObject> child) {
  // Adding a child again moves it to the end, where getSceneByName looks first.
  _children.erase(std::remove(_children.begin(), _children.end(), child), _children.end());
  _children.push_back(child);
  return child;
}

bool SceneObject::hasScene(const std::shared_ptr<SceneObject>& child) const {
  return std::find(_children.begin(), _children.end(), child) != _children.end();
}

// Returns the argument whether or not it was a child; its content is not touched.
std::shared_ptr<SceneObject> SceneObject::removeScene(const std::shared_ptr<SceneObject>& child) {
  _children.erase(std::remove(_children.begin(), _children.end(), child), _children.end());
  return child;
}

std::shared_ptr<SceneObject> SceneObject::getSceneByName(const std::string& name) const {
  for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
    if ((*it)->name() == name) return *it;
  }
  return nullptr;
}

// Relative to this scene and without the stripping gotoScene does: "a/b" finds b under a, but "/a"
// first looks for a child with an empty name. The scene must be owned by a shared_ptr.
std::shared_ptr<SceneObject> SceneObject::getSceneByPath(const std::string& path) const {
  auto names = split(path, '/');
  std::shared_ptr<const SceneObject> at = shared_from_this();
  std::shared_ptr<SceneObject> found;
  for (const auto& n : names) {
    found = at->getSceneByName(n);
    if (!found) return nullptr;
    at = found;
  }
  return found;
}

// The same listener has to be passed when adding and when removing, so it is created once. It
// holds the scene weakly, as the scene owns it.
const runtime::events::Listener& SceneObject::keyListener() {
  if (!_keyListener) {
    std::weak_ptr<SceneObject> weak = weak_from_this();
    _keyListener = runtime::events::listenerFor<runtime::events::KeyboardEvent>([weak](runtime::events::KeyboardEvent& e) {
      if (auto self = weak.lock()) self->keyDownHandler(e);
    });
  }
  return _keyListener;
}

}  // namespace vesk::framework::scenes
