/*
 * Keeps an ordered list of shared child pointers in step with the plain back pointer each child
 * holds to its parent, and answers bounds and hit queries by walking that list. Adding links the
 * child first and then sends events, while removing sends events first and then unlinks. Listeners
 * may change the tree during either, so parentage is checked again after a dispatch. Every path
 * that adds, removes or reorders also marks what must be redrawn.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/display/DamageTracker.h"
#include "runtime/display/Stage.h"

namespace runtime::display {

DisplayObjectContainer::~DisplayObjectContainer() {
  for (auto& child : children_)
    if (child) child->parent_ = nullptr;
}

namespace {
// Whether anything in the subtree listens for `type`: stage notices are only collected (which
// allocates) when someone will hear them.
bool subtreeListens(const DisplayObject& o, std::string_view type) {
  if (o.hasEventListener(type)) return true;
  // An object that is not a container fails the cast, which ends the recursion.
  if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o))
    for (const auto& child : c->children())
      if (subtreeListens(*child, type)) return true;
  return false;
}

std::string rangeText(int index, int n) {
  return "index " + std::to_string(index) + " out of range 0.." + std::to_string(n);
}
}  // namespace

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
  // A child already in here does not count itself: with 3 children, adding one of them again gives
  // index 2, the last slot, where 3 would be out of range.
  int index = numChildren() - (child && child->parent_ == this ? 1 : 0);
  return addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (!child) throw std::invalid_argument("DisplayObjectContainer::addChildAt: child is null");
  // Refused because a cycle would make the recursive walks endless and leave the shared pointers
  // holding each other alive.
  if (child->isAncestorOf(this))
    throw std::invalid_argument("DisplayObjectContainer::addChildAt: child is this container or one of its ancestors");
  // A child of this container is only moved, with no added or removed events. The list does not
  // grow, so numChildren() itself is not a valid index here.
  if (child->parent_ == this) {
    if (index < 0 || index >= numChildren())
      throw std::out_of_range("DisplayObjectContainer::addChildAt: " + rangeText(index, numChildren() - 1));
    setChildIndex(child.get(), index);
    return child;
  }
  if (index < 0 || index > numChildren())
    throw std::out_of_range("DisplayObjectContainer::addChildAt: " + rangeText(index, numChildren()));
  if (child->parent_) {
    // The old parent's removal listeners run inside this call and may shrink this container too.
    // The index was checked before that, so it is cut to the present count: 4 becomes 3 if one of
    // 4 children went away.
    child->parent_->removeChild(child.get(), false);
    index = std::min(index, numChildren());
  }
  // List and parent pointer are both set before any event goes out, so listeners find the child in
  // place.
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  // The child's count is added here and subtracted again in removeChildAt; the two must stay
  // paired.
  if (child->frameListeners_) addFrameListeners(child->frameListeners_);
  markChanged();
  child->markChanged();
  events::Event added(events::Event::ADDED, true);
  child->dispatchEvent(added);
  // A listener for the added event may already have taken the child away again, hence the second
  // look at its parent.
  if (child->parent_ == this && stage() && subtreeListens(*child, events::Event::ADDED_TO_STAGE)) {
    // The copied list owns its objects, so a listener can rearrange the tree without breaking this
    // loop or freeing a later target.
    std::vector<std::shared_ptr<DisplayObject>> all;
    child->collectSubtree(all);
    for (auto& o : all) {
      if (!o->hasEventListener(events::Event::ADDED_TO_STAGE)) continue;
      events::Event e(events::Event::ADDED_TO_STAGE, false);
      o->dispatchEvent(e);
    }
  }
  return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
  // The pointer is only compared, not followed. One that is not found gives null, whereas a bad
  // index in removeChildAt throws.
  int i = getChildIndex(child);
  if (i < 0) return nullptr;
  return removeChildAt(i, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
  if (index < 0 || index >= numChildren())
    throw std::out_of_range("DisplayObjectContainer::removeChildAt: " + rangeText(index, numChildren() - 1));
  // This reference keeps the child alive once the list drops its own.
  std::shared_ptr<DisplayObject> child = children_[index];
  events::Event removed(events::Event::REMOVED, true);
  // Sent while the child is still linked, so that the event can bubble up through this container.
  child->dispatchEvent(removed);
  if (child->parent_ == this && stage() && subtreeListens(*child, events::Event::REMOVED_FROM_STAGE)) {
    std::vector<std::shared_ptr<DisplayObject>> all;
    child->collectSubtree(all);
    for (auto& o : all) {
      if (!o->hasEventListener(events::Event::REMOVED_FROM_STAGE)) continue;
      events::Event e(events::Event::REMOVED_FROM_STAGE, false);
      o->dispatchEvent(e);
    }
  }
  // Listeners may have moved it meanwhile.
  auto it = std::find(children_.begin(), children_.end(), child);
  // The index may be stale by now, so the child is looked up again by pointer. If a listener has
  // already removed it, the unlinking is skipped and not done twice.
  if (it != children_.end() && child->parent_ == this) {
    if (Stage* s = stage()) DamageTracker::forget(*child, s->removedDamage());
    children_.erase(it);
    child->parent_ = nullptr;
    if (child->frameListeners_) addFrameListeners(-child->frameListeners_);
    markChanged();
    // Placed anew wherever it goes next.
    child->markChanged();
  }
  if (dispose) child->dispose();
  return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
  if (end < 0 || end >= numChildren()) end = numChildren() - 1;
  // Later children move down after each removal, so the same slot is emptied repeatedly: begin 1
  // and end 3 remove index 1 three times. The check against the count stops early if listeners
  // removed more.
  for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

const std::shared_ptr<DisplayObject>& DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren())
    throw std::out_of_range("DisplayObjectContainer::getChildAt: " + rangeText(index, numChildren() - 1));
  return children_[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  int old = getChildIndex(child);
  if (old < 0) throw std::invalid_argument("DisplayObjectContainer::setChildIndex: not a child of this container");
  if (index < 0 || index >= numChildren())
    throw std::out_of_range("DisplayObjectContainer::setChildIndex: " + rangeText(index, numChildren() - 1));
  // Holds the child while it is out of the list. The index is its final position: moving A to 2 in
  // A, B, C gives B, C, A.
  auto c = children_[old];
  if (old != index) {
    DamageTracker::touch(*c);
    markChanged();
  }
  children_.erase(children_.begin() + old);
  children_.insert(children_.begin() + index, std::move(c));
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0) throw std::invalid_argument("DisplayObjectContainer::swapChildren: not a child of this container");
  swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
  if (a < 0 || a >= numChildren() || b < 0 || b >= numChildren())
    throw std::out_of_range("DisplayObjectContainer::swapChildrenAt: " + rangeText(std::max(a, b), numChildren() - 1));
  if (a == b) return;
  DamageTracker::touch(*children_[a]);
  DamageTracker::touch(*children_[b]);
  std::swap(children_[a], children_[b]);
  markChanged();
}

void DisplayObjectContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
  // The old order shows which children really moved, so only those are touched. The sort is
  // stable, so children that compare equal keep their drawing order.
  auto before = children_;
  std::stable_sort(children_.begin(), children_.end(),
                   [&](const auto& x, const auto& y) { return less(*x, *y); });
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i] != before[i]) {
      DamageTracker::touch(*children_[i]);
      markChanged();
    }
}

void DisplayObjectContainer::dispose() {
  // A copy, so the loop survives a child changing the list while it is disposed.
  auto kids = children_;
  for (auto& c : kids) c->dispose();
  DisplayObject::dispose();
}

geom::Rectangle DisplayObjectContainer::boundsIn(const geom::Matrix& m) const {
  geom::Rectangle b = DisplayObject::boundsIn(m);
  for (const auto& c : children_) {
    geom::Matrix cm = c->transformationMatrix();
    // The child's own transform applies first, then m: a child at x 10 under a scale of 2 starts
    // at 20.
    cm.concat(m);
    b = b.unite(c->boundsIn(cm));
  }
  return b;
}

bool DisplayObjectContainer::hitTestGeometry(const geom::Point& local) const {
  if (!maskAndClipAdmit(local)) return false;
  if (hitTestSelf(local)) return true;
  for (const auto& c : children_) {
    if (!c->visible() || c->isMask()) continue;
    geom::Matrix inv = c->transformationMatrix();
    // A matrix without an inverse, such as a scale of zero, leaves no area to hit.
    if (!inv.invert()) continue;
    if (c->hitTestGeometry(inv.transformPoint(local))) return true;
  }
  return false;
}

DisplayObject* DisplayObjectContainer::hitTarget(const geom::Point& local) {
  if (!visible() || !touchable() || isMask()) return nullptr;
  if (!maskAndClipAdmit(local)) return nullptr;
  // Goes from the last child to the first, as the last is drawn on top and must win.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    DisplayObject& c = **it;
    geom::Matrix inv = c.transformationMatrix();
    if (!inv.invert()) continue;
    geom::Point p = inv.transformPoint(local);
    // With mouseChildren off the children only lend their shape: a hit on one counts as a hit on
    // this container, or as none if mouseEnabled is off too.
    if (!mouseChildren()) {
      if (c.visible() && c.touchable() && !c.isMask() && c.hitTestGeometry(p)) return mouseEnabled() ? this : nullptr;
      continue;
    }
    if (DisplayObject* hit = c.hitTarget(p)) return hit;
  }
  // The container's own content comes last, after all children have missed.
  if (mouseEnabled() && hitTestSelf(local)) return this;
  return nullptr;
}

void DisplayObjectContainer::broadcast(events::Event& event) {
  // Collected beforehand so that listeners may change the tree while the event goes round.
  std::vector<std::shared_ptr<DisplayObject>> all;
  collectSubtree(all);
  for (auto& o : all) o->dispatchEvent(event);
}

}  // namespace runtime::display
