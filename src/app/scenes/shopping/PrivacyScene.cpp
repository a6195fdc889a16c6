#include "app/scenes/shopping/PrivacyScene.h"

#include "app/media/VeskSound.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PageMessage.h"

namespace vesk::scenes::shopping {

PrivacyScene::PrivacyScene(std::string name, std::string page, std::string title)
    : WritingScene(std::move(name), std::move(page), std::move(title)) {}

PrivacyScene::Json PrivacyScene::readyObject(const std::string&) const { return nullptr; }

void PrivacyScene::_dataHandler(const net::VeskWebViewEvent& event) {
  const auto href = PageMessage::text(event.data(), "href");
  if (!href || *href != "back") return;
  media::VeskSound::sineLow();
  historyBack();
}

}  // namespace vesk::scenes::shopping
