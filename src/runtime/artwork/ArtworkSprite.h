#pragma once

#include <memory>

#include "runtime/artwork/SvgSymbol.h"
#include "runtime/display/Sprite.h"

namespace runtime::artwork {

// One piece of an artwork symbol: its own drawing (from the bitmap cache of the symbol, at
// the scale it is shown) under its named children. The unnamed drawing of a frame takes no
// input of its own; its clip does.
class ArtworkSprite : public display::Sprite {
 public:
  ArtworkSprite(std::shared_ptr<SvgSymbol> symbol, int piece);

  const SvgSymbol& symbol() const { return *symbol_; }
  int piece() const { return piece_; }

  bool interactive() const override;
  geom::Rectangle localBoundsSelf() const override;
  bool hitTestSelf(const geom::Point& local) const override;
  void render(display::RenderContext& context) const override;
  geom::Rectangle paintBoundsIn(const geom::Matrix& m) const override;

 private:
  std::shared_ptr<SvgSymbol> symbol_;
  int piece_;
};

}  // namespace runtime::artwork
