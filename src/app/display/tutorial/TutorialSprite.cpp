#include "app/display/tutorial/TutorialSprite.h"

#include "app/Vesk.h"
#include "app/net/VeskStorage.h"
#include "app/net/VeskStorageType.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"

namespace vesk::display::tutorial {

namespace {
bool visitedIn(net::VeskStorage& storage) {
  storage.readStorage();
  const auto& data = storage.data;
  return data.is_object() && data.contains("visited") && data["visited"] == true;
}
}  // namespace

TutorialSprite::TutorialSprite(std::function<void()> callback) : TutorialSprite(std::move(callback), FILE_NAME) {}

TutorialSprite::TutorialSprite(std::function<void()> callback, std::string fileName)
    : _callback(std::move(callback)), _fileName(std::move(fileName)) {
  try {
    auto storage = net::VeskStorage::getLocal(net::VeskStorageType::APPLICATIONE, _fileName);
    _visiteld = visitedIn(*storage);
  } catch (const std::exception& e) {
    runtime::core::Log::warn("TutorialSprite: " + _fileName + " not read: " + e.what());
  }
}

TutorialSprite::~TutorialSprite() = default;

void TutorialSprite::init() {
  double w = Vesk::CONTENT_WIDTH, h = Vesk::CONTENT_HEIGHT;
  if (auto stage = Vesk::stage()) {
    w = stage->stageWidth();
    h = stage->stageHeight();
  }
  graphics().clear();
  graphics().beginFill(0xFFFFFF);
  graphics().drawRect(0, 0, w, h);
  graphics().endFill();
  // Held by the sprite itself, so the raw pointer goes with it.
  _tapListener = runtime::events::makeListener([this](runtime::events::Event&) { close(); });
  addEventListener(runtime::events::MouseEvent::CLICK, _tapListener);
}

void TutorialSprite::dispose() {
  if (_tapListener) removeEventListener(runtime::events::MouseEvent::CLICK, _tapListener);
}

void TutorialSprite::close() {
  if (_closed) return;
  _closed = true;
  try {
    auto storage = net::VeskStorage::getLocal(net::VeskStorageType::APPLICATIONE, _fileName);
    if (!visitedIn(*storage)) {
      if (!storage->data.is_object()) storage->data = net::VeskStorage::Json::object();
      storage->data["visited"] = true;
      storage->flush();
    }
  } catch (const std::exception& e) {
    runtime::core::Log::warn("TutorialSprite: " + _fileName + " not written: " + e.what());
  }
  // The callback may let the last owner go: keep this alive until it has returned.
  auto self = shared_from_this();
  removeFromParent();
  if (auto callback = std::move(_callback)) callback();
}

}  // namespace vesk::display::tutorial
