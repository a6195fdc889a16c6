#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/ui/ScrollPolicy.h"

namespace runtime::ui {

// The UI kit's vertically scrolling container of the 2D layer. Children added to it go into
// its view port; a vertical drag of more than minimumDragDistance scrolls it, beyond the ends
// at `elasticity` of the finger's travel; after the release it coasts (decelerationRate per
// frame) and springs back inside the ends. The content is clipped to the view, whose size is
// the set width and height (the content's size while unset). Dispatches "scroll" when the
// position changes. Only the vertical axis follows the finger; the horizontal position moves
// by code alone, so its policy is kept for the callers that set it.
// Children are reached through viewPort(): numChildren and getChildAt of the container itself
// see the view port only.
class ScrollContainer : public display::DisplayObjectContainer {
 public:
  ScrollContainer();

  // Adds to the view port.
  std::shared_ptr<display::DisplayObject> addChild(std::shared_ptr<display::DisplayObject> child) override;
  std::shared_ptr<display::DisplayObject> addChildAt(std::shared_ptr<display::DisplayObject> child, int index) override;
  const std::shared_ptr<display::Sprite>& viewPort() const { return viewPort_; }

  ScrollPolicy verticalScrollPolicy() const { return verticalPolicy_; }
  void setVerticalScrollPolicy(ScrollPolicy p) { verticalPolicy_ = p; }
  ScrollPolicy horizontalScrollPolicy() const { return horizontalPolicy_; }
  void setHorizontalScrollPolicy(ScrollPolicy p) { horizontalPolicy_ = p; }

  double width() const override;
  double height() const override;
  void setWidth(double w) override;
  void setHeight(double h) override;
  void setSize(double w, double h);

  double verticalScrollPosition() const { return verticalPosition_; }
  void setVerticalScrollPosition(double v);
  double horizontalScrollPosition() const { return horizontalPosition_; }
  void setHorizontalScrollPosition(double h);
  double maxVerticalScrollPosition() const;
  // Moves to the position (clamped) over `seconds` of frames; 0 jumps.
  void scrollToPosition(double horizontal, double vertical, double seconds = 0);
  bool isScrolling() const { return dragging_ || animating_; }
  bool isDragging() const { return dragging_; }

  double elasticity() const { return elasticity_; }
  void setElasticity(double e) { elasticity_ = e; }
  double decelerationRate() const { return deceleration_; }
  void setDecelerationRate(double r) { deceleration_ = r; }
  double minimumDragDistance() const { return minimumDrag_; }
  void setMinimumDragDistance(double d) { minimumDrag_ = d; }
  bool clipContent() const { return clip_; }
  void setClipContent(bool c);

  // The view takes presses anywhere inside it, between items too.
  geom::Rectangle localBoundsSelf() const override;
  bool hitTestSelf(const geom::Point& local) const override;

  // "verticalScrollPosition" and "horizontalScrollPosition" (and the read-only
  // "maxVerticalScrollPosition") besides the display properties.
  void setProperty(std::string_view name, double value) override;
  double getProperty(std::string_view name) const override;
  void dispose() override;

 private:
  void onTouch(events::Event& e);
  void onFrame();
  // Off the stage a finger's end never arrives: the drag is dropped and the list put back inside its ends.
  void onRemovedFromStage();
  void startAnimation();
  void stopAnimation();
  void layout();
  double contentHeight() const;
  double viewHeight() const;
  bool canScrollVertically() const;
  // Finger travel to position past the ends (elasticity applied), and back.
  double stretched(double raw) const;
  double unstretched(double position) const;
  void recordMove(double timestamp);
  // Units per frame over the last moves.
  double releaseVelocity() const;

  std::shared_ptr<display::Sprite> viewPort_;
  ScrollPolicy verticalPolicy_ = ScrollPolicy::Auto;
  ScrollPolicy horizontalPolicy_ = ScrollPolicy::Off;
  std::optional<double> width_;
  std::optional<double> height_;
  double verticalPosition_ = 0;
  double horizontalPosition_ = 0;
  double elasticity_ = 0.33;
  double deceleration_ = 0.95;
  double minimumDrag_ = 10;
  bool clip_ = true;

  int touchId_ = -1;
  bool dragging_ = false;
  double touchStartY_ = 0;
  double positionAtStart_ = 0;
  double lastY_ = 0;
  double velocity_ = 0;  // units per frame, along the scroll position
  std::vector<double> recentMoves_;  // timestamp, position pairs

  bool animating_ = false;
  bool targeted_ = false;
  double targetPosition_ = 0;
  double targetStep_ = 0;
  int targetFrames_ = 0;
  events::Listener touchListener_;
  events::Listener frameListener_;
  events::Listener removedListener_;
};

using ScrollContainerPtr = std::shared_ptr<ScrollContainer>;

}  // namespace runtime::ui
