/*
 * Sends its page one optional message when it is ready. Subclasses change the message through
 * readyObject() and leave the sending to this class.
 */
#include "app/scenes/shopping/WritingScene.h"

#include "app/Vesk.h"
#include "app/framework/scenes/SceneManager.h"

namespace vesk::scenes::shopping {

WritingScene::WritingScene(std::string name, std::string page, std::string title)
    : SimpleWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void WritingScene::_readyHandler(const net::VeskWebViewEvent&) {
  finishLoading();
  auto manager = Vesk::manager();
  // Without a manager the anchor is empty, the same as a path without a hash.
  const Json object = readyObject(manager ? manager->hash() : std::string());
  if (!object.is_null()) sendObject(object);
}

WritingScene::Json WritingScene::readyObject(const std::string& anchor) const { return anchorObject(anchor); }

WritingScene::Json WritingScene::anchorObject(const std::string& anchor) {
  // nullptr becomes a JSON null, which the ready handler takes as nothing to send.
  if (anchor.empty()) return nullptr;
  return Json{{"scrollTo", anchor}};
}

}  // namespace vesk::scenes::shopping
