#pragma once

namespace vesk::drag {

// A container of draggable objects that decides where their touch begins are heard: the
// lens stamp container on each object itself, the collaboration and lens pattern containers
// on the container's parent (the tool canvas). Any other parent hears them itself.
class IDragContainer {
 public:
  enum class TouchSource { Object, Parent, ParentOfParent };
  virtual ~IDragContainer() = default;
  virtual TouchSource draggableTouchSource() const = 0;
};

}  // namespace vesk::drag
