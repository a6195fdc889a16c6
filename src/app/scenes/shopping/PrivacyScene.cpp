#include "app/scenes/shopping/PrivacyScene.h"

#include "app/net/VeskWebViewEvent.h"

namespace vesk::scenes::shopping {

PrivacyScene::PrivacyScene(std::string name, std::string page, std::string title)
    : WritingScene(std::move(name), std::move(page), std::move(title)) {}

PrivacyScene::Json PrivacyScene::readyObject(const std::string&) const { return nullptr; }

// readLink answers "back"; every other message is ignored.
void PrivacyScene::_dataHandler(const net::VeskWebViewEvent& event) { readLink(event.data()); }

}  // namespace vesk::scenes::shopping
