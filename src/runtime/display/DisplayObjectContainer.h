#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace runtime::display {

// A display object with children, drawn in index order (the last on top).
// Adding a child that has another parent takes it from there first (with its removal
// events); adding sends "added" (bubbling) and, on a stage, "addedToStage" to the child and
// everything below it; removing sends "removed" and "removedFromStage" while still attached.
class DisplayObjectContainer : public DisplayObject {
 public:
  DisplayObjectContainer() = default;
  // Children that outlive it (held elsewhere) or die with it see no parent from here on.
  ~DisplayObjectContainer() override;

  // Returns the child. An index outside 0..numChildren throws std::out_of_range.
  virtual std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
  virtual std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
  std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child, bool dispose = false);
  std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child, bool dispose = false) {
    return removeChild(child.get(), dispose);
  }
  std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
  // Removes the children from beginIndex to endIndex inclusive (-1: the last).
  void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);

  int numChildren() const { return static_cast<int>(children_.size()); }
  const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
  // The first child of that name, or null.
  std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
  // -1 when it is not a child.
  int getChildIndex(const DisplayObject* child) const;
  int getChildIndex(const std::shared_ptr<DisplayObject>& child) const { return getChildIndex(child.get()); }
  void setChildIndex(const DisplayObject* child, int index);
  void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index) { setChildIndex(child.get(), index); }
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  void swapChildrenAt(int a, int b);
  // Whether `object` is this container or lies below it.
  bool contains(const DisplayObject* object) const { return isAncestorOf(object); }
  bool contains(const std::shared_ptr<DisplayObject>& object) const { return isAncestorOf(object.get()); }
  void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  void dispose() override;
  geom::Rectangle boundsIn(const geom::Matrix& m) const override;
  bool hitTestGeometry(const geom::Point& local) const override;
  DisplayObject* hitTarget(const geom::Point& local) override;

 protected:
  void broadcast(events::Event& event) override;

 private:
  std::vector<std::shared_ptr<DisplayObject>> children_;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace runtime::display
