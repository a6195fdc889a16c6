/*
 * Joins a container with an optional drawing of its own, allocated only when the non-const
 * accessor is first called, so plain containers carry just a null pointer.
 */
#pragma once

#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"

namespace runtime::display {

// A container with its own vector drawing (under its children).
class Sprite : public DisplayObjectContainer {
 public:
  Graphics& graphics();
  // Null until graphics() has been called; asking here creates nothing.
  const Graphics* graphicsIfAny() const { return graphics_.get(); }

  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }

  geom::Rectangle localBoundsSelf() const override;
  bool hitTestSelf(const geom::Point& local) const override;
  void render(RenderContext& context) const override;
  // 0 stands for no drawing; the added 1 keeps a drawing whose own stamp is 0 distinct from that.
  std::uint64_t contentStamp() const override { return graphics_ ? graphics_->contentStamp() + 1 : 0; }
  geom::Rectangle paintBoundsIn(const geom::Matrix& m) const override {
    return graphics_ ? graphics_->paintBoundsIn(m) : geom::Rectangle();
  }

 private:
  std::unique_ptr<Graphics> graphics_;
  bool buttonMode_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace runtime::display
