/*
 * Connects the global save event to a callback between add() and remove(), and drops events raised
 * while another path is current.
 */
#include "app/scenes/shopping/SettingSaveHook.h"

#include "app/Vesk.h"
#include "app/events/VeskEvent.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"

namespace vesk::scenes::shopping {

SettingSaveHook::SettingSaveHook(std::string path, std::function<void()> send) : _path(std::move(path)) {
  // Kept as a member so that add(), remove() and has() name the same handler; it reads _path
  // through this, so remove it before the hook dies.
  _handler = framework::models::makeHandler([this, send = std::move(send)] {
    auto manager = Vesk::manager();
    if (!manager || manager->path() != _path) return;
    send();
  });
}

void SettingSaveHook::add() { Vesk::model().add(events::VeskEvent::TRIGRERD_SAVE, _handler); }

void SettingSaveHook::remove() { Vesk::model().remove(events::VeskEvent::TRIGRERD_SAVE, _handler); }

bool SettingSaveHook::added() const { return Vesk::model().has(events::VeskEvent::TRIGRERD_SAVE, _handler); }

}  // namespace vesk::scenes::shopping
