/*
 * Draws a thirds grid with frame artwork above it, both fitted to a given size by setSize(), which
 * needs the grid that dispose() releases.
 */
#include "app/display/custom/DragFrame.h"

#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/Graphics.h"

namespace vesk::display::custom {

DragFrame::DragFrame()
    : _grid(std::make_shared<runtime::display::Shape>()),
      _frame(runtime::artwork::ArtworkLibrary::instance().create("FrameAsset")) {
  addChild(_grid);
  addChild(_frame);
}

void DragFrame::setSize(double w, double h) {
  auto& g = _grid->graphics();
  g.clear();
  g.lineStyle(LINE_THICKNESS, LINE_COLOR, 1, false, runtime::display::LineScaleMode::None);
  // Four lines, edges included: a height of 300 gives y 0, 100, 200 and 300.
  for (int i = 0; i <= 3; ++i) {
    const double y = h * i / 3;
    g.moveTo(0, y);
    g.lineTo(w, y);
  }
  for (int i = 0; i <= 3; ++i) {
    const double x = w * i / 3;
    g.moveTo(x, 0);
    g.lineTo(x, h);
  }
  if (_frame) {
    // Overhangs by 1.5 on each side, half the grid's line thickness, as the edge lines are centred
    // on the border.
    _frame->setPosition(-1.5, -1.5);
    _frame->setWidth(w + 3);
    _frame->setHeight(h + 3);
  }
}

void DragFrame::dispose() {
  removeFromParent();
  if (_grid) _grid->graphics().clear();
  _grid.reset();
  _frame.reset();
  removeChildren();
  Sprite::dispose();
}

}  // namespace vesk::display::custom
