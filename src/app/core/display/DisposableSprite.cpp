#include "app/core/display/DisposableSprite.h"

namespace vesk::core::display {

using runtime::events::Event;

DisposableSprite::DisposableSprite() {
  // Listeners on this object itself, so a raw pointer is safe: they go with it.
  _addedListener = runtime::events::makeListener([this](Event& e) {
    if (e.target() != this) return;
    removeEventListener(Event::ADDED_TO_STAGE, _addedListener);
    _inited = true;
    init();
  });
  _removedListener = runtime::events::makeListener([this](Event& e) {
    if (e.target() != this) return;
    removeEventListener(Event::REMOVED_FROM_STAGE, _removedListener);
    _disposed = true;
    dispose();
  });
  addEventListener(Event::ADDED_TO_STAGE, _addedListener);
  addEventListener(Event::REMOVED_FROM_STAGE, _removedListener);
}

}  // namespace vesk::core::display
