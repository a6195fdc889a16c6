#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/TouchPhase.h"

namespace runtime::display {

// The root of one display layer, in that layer's units: the classic stage in device pixels,
// the 2D layer's stage on the 1080-unit canvas. It runs the frame broadcast and turns pointer
// and key input into events:
// - "touch" (every finger down, with phases began, moved, stationary, ended) to the target of
//   each finger, the object it came down on;
// - "touchBegin" / "touchMove" / "touchEnd" for the finger that changed, at the object under it;
// - mouse down, move, up, click, over and out for the primary pointer (the mouse, or the first
//   finger down while no other is).
// With touchable off the stage takes no input at all (the layer's touch gate).
class Stage : public DisplayObjectContainer {
 public:
  Stage(double stageWidth, double stageHeight);

  double stageWidth() const { return stageWidth_; }
  double stageHeight() const { return stageHeight_; }
  // Dispatches "resize" when the size changes.
  void setSize(double stageWidth, double stageHeight);
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps);
  // Background filled under the layer when composed; none leaves what lies below.
  std::optional<std::uint32_t> color() const { return color_; }
  void setColor(std::optional<std::uint32_t> rgb) { color_ = rgb; }

  // Key events go to the focused object (when it is on this stage), else to the stage.
  std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }
  void setFocus(const std::shared_ptr<DisplayObject>& object) { focus_ = object; }

  // One frame: "enterFrame" to every object on the stage that listens for it (in tree order).
  void advanceFrame();
  std::uint64_t frameCount() const { return frames_; }
  // Seconds of stage time (frames / frame rate).
  double time() const { return frames_ / frameRate_; }

  // Input in stage units. A moved or ended phase for a finger that is not down is ignored
  // (except mouse hover moves for id 0).
  void pointer(int id, events::TouchPhase phase, double x, double y);
  // Hears every pointer change this stage takes (a finger's id and its phase) before any
  // object hears it. One observer; an empty function removes it.
  using PointerObserver = std::function<void(int id, events::TouchPhase phase)>;
  void setPointerObserver(PointerObserver observer) { pointerObserver_ = std::move(observer); }
  void key(unsigned keyCode, bool down, unsigned charCode = 0, const std::string& name = {});
  // Forgets every finger (each gets an ended phase).
  void cancelTouches();
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // The object input at a stage point would reach (this stage when nothing else).
  DisplayObject* inputTargetAt(double x, double y);

  // Frame areas left by objects taken off this stage since the last compose.
  std::vector<geom::Rectangle>& removedDamage() { return removedDamage_; }

  double width() const override { return stageWidth_; }
  double height() const override { return stageHeight_; }
  void setWidth(double) override;
  void setHeight(double) override;

 private:
  struct StoredTouch {
    int id;
    events::TouchPhase phase;
    double x, y, px, py;
    std::weak_ptr<DisplayObject> target;
    DisplayObject* rawTarget;  // the stage itself (not owned by a weak pointer)
  };
  std::shared_ptr<DisplayObject> holdTarget(DisplayObject* raw);
  void collectFrameTargets(DisplayObjectContainer& c);
  void mouse(events::TouchPhase phase, double x, double y);
  void updateOver(DisplayObject* target, double x, double y);

  double stageWidth_;
  double stageHeight_;
  double frameRate_ = 60;
  std::optional<std::uint32_t> color_;
  std::weak_ptr<DisplayObject> focus_;
  std::uint64_t frames_ = 0;
  std::vector<std::shared_ptr<DisplayObject>> frameTargets_;
  bool inFrame_ = false;
  std::vector<StoredTouch> touches_;
  std::vector<geom::Rectangle> removedDamage_;
  int primaryId_ = -1;
  std::weak_ptr<DisplayObject> mouseDownTarget_;
  DisplayObject* mouseDownRaw_ = nullptr;
  std::weak_ptr<DisplayObject> overTarget_;
  bool overIsStage_ = false;
  PointerObserver pointerObserver_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace runtime::display
