#pragma once

#include <memory>

#include "runtime/artwork/ArtworkClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace vesk::display::custom {

// The guide a tool canvas draws around the object being dragged: a grid of thirds in the
// app's red, lines 3 pixels thick whatever the scale, under the frame artwork.
class DragFrame : public runtime::display::Sprite {
 public:
  static constexpr double LINE_THICKNESS = 3;
  static constexpr std::uint32_t LINE_COLOR = 0xDA0024;

  DragFrame();

  void setSize(double w, double h);
  void dispose() override;

  const std::shared_ptr<runtime::display::Shape>& grid() const { return _grid; }
  const runtime::artwork::ArtworkClipPtr& frame() const { return _frame; }

 private:
  std::shared_ptr<runtime::display::Shape> _grid;
  runtime::artwork::ArtworkClipPtr _frame;
};

}  // namespace vesk::display::custom
