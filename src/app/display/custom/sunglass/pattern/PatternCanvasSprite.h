#pragma once

#include <memory>

#include "app/display/custom/CollaborationTouchFrame.h"
#include "app/framework/models/Model.h"
#include "app/framework/models/Subscriptions.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace vesk::display::custom {
class DragFrame;
}

namespace vesk::display::custom::sunglass::pattern {

class CollaborationPattern;
class PatternContainer;

// The lens pattern tool's canvas, one for the run: the committed lens print with the
// collaboration layer over it (no veil) masked to the lenses, the pattern's holder, the margin
// overlay and the drag frame. A finger anywhere on it drives the placed pattern. It places the
// set's chosen pattern whenever a pattern's images have loaded.
class PatternCanvasSprite : public runtime::display::Sprite {
 public:
  static std::shared_ptr<PatternCanvasSprite> getInstance();

  PatternCanvasSprite();
  ~PatternCanvasSprite() override;

  // The backdrop and the margin overlay, hidden while the canvas is drawn into a bitmap.
  void showPadding();
  void hidePadding();
  // Takes the placed pattern off and empties the holder.
  void clear();
  // The placed pattern alone drawn over the bitmap at contentToOutputScale (smoothing on).
  void drawInto(runtime::bitmap::BitmapData& target);
  // Places the set's chosen pattern (the first for -1) at its first fit when both its images
  // are there; otherwise nothing changes.
  void placeChosen();

  const std::shared_ptr<PatternContainer>& patternInnerLeft() const { return _container; }
  bool hasPatternInnerLeft() const;
  const std::shared_ptr<CollaborationPattern>& pattern() const { return _pattern; }
  const std::shared_ptr<runtime::display::Shape>& backdrop() const { return _backdrop; }
  const std::shared_ptr<runtime::display::DisplayObject>& padding() const { return _padding; }
  const std::shared_ptr<DragFrame>& dragFrame() const { return _touch.frame(); }

 private:
  void onAdded();
  void onRemoved();
  void listen(bool on);

  std::shared_ptr<PatternContainer> _container;
  std::shared_ptr<CollaborationPattern> _pattern;
  std::shared_ptr<runtime::display::Shape> _backdrop;
  std::shared_ptr<runtime::display::DisplayObject> _backdropMask;
  std::shared_ptr<runtime::display::DisplayObject> _padding;
  CollaborationTouchFrame _touch;
  runtime::events::Listener _addedListener, _removedListener;
  framework::models::Handler _loadHandler;
  framework::models::Subscriptions _subscriptions;
  bool _onStage = false;
};

}  // namespace vesk::display::custom::sunglass::pattern
