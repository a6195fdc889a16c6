#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Shape.h"

namespace vesk::display::custom {
class DragFrame;
}

namespace vesk::display::custom::normal::pattern {

class TextureObject;

// The texture tool's canvas, in design units (the print 1080 wide): the committed print of the
// edit part masked to the print area, the textured band, the margin artwork and the drag frame.
class PatternCanvasSprite : public core::display::DisposableSprite {
 public:
  // Made in eyeglass mode, it sets the first colour set and then the first texture, so a tile
  // exists from then on.
  static std::shared_ptr<PatternCanvasSprite> getInstance();
  static void resetInstance();

  PatternCanvasSprite();

  // Rebuilds the canvas around the tile: backdrop, band at the default fit (or the model's
  // placement), margin and drag frame.
  void setBitmapData(std::shared_ptr<runtime::bitmap::BitmapData> tile);
  // The backdrop and the margin, hidden while the canvas is drawn into a print.
  void hidePadding();
  void showPadding();

  const std::shared_ptr<runtime::display::Shape>& backdrop() const { return _backdrop; }
  const std::shared_ptr<TextureObject>& band() const { return _band; }
  const std::shared_ptr<runtime::display::DisplayObject>& padding() const { return _padding; }
  const std::shared_ptr<DragFrame>& dragFrame() const { return _dragFrame; }

 private:
  void followBand();

  std::shared_ptr<runtime::display::Shape> _backdrop;
  std::shared_ptr<TextureObject> _band;
  std::shared_ptr<runtime::display::DisplayObject> _padding;
  std::shared_ptr<DragFrame> _dragFrame;
};

}  // namespace vesk::display::custom::normal::pattern
