/*
 * Creates a sprite's drawing on first use; until then its own bounds are empty, nothing is hit and
 * nothing painted.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/RenderContext.h"

namespace runtime::display {

Graphics& Sprite::graphics() {
  if (!graphics_) {
    graphics_ = std::make_unique<Graphics>();
    // The sprite's content stamp leaves 0 here, before anything is drawn.
    markChanged();
  }
  return *graphics_;
}

geom::Rectangle Sprite::localBoundsSelf() const { return graphics_ ? graphics_->bounds() : geom::Rectangle(); }

bool Sprite::hitTestSelf(const geom::Point& local) const { return graphics_ && graphics_->hitTest(local); }

void Sprite::render(RenderContext& context) const {
  if (graphics_) graphics_->render(context);
}

}  // namespace runtime::display
