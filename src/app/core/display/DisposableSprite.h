#pragma once

#include "app/impl/IDisposable.h"
#include "runtime/display/Sprite.h"

namespace vesk::core::display {

// An overlay widget with one life: init() on its first arrival on the stage, dispose() on
// its first departure. A widget that must come back is made anew.
class DisposableSprite : public runtime::display::Sprite, public impl::IDisposable {
 public:
  DisposableSprite();

  virtual void init() {}
  void dispose() override {}

  bool inited() const { return _inited; }
  bool disposed() const { return _disposed; }

 private:
  runtime::events::Listener _addedListener;
  runtime::events::Listener _removedListener;
  bool _inited = false;
  bool _disposed = false;
};

}  // namespace vesk::core::display
