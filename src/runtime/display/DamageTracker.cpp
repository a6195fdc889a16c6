/*
 * Works out which rectangles of a display tree have to be painted again. noticeChanges flags
 * objects whose content, filters or mask changed without a flag of their own; it must run before
 * collect, whose walk skips unflagged parts. The walk compares a hash of each object's look and
 * place with the record from its last visit, and adds the old and new areas where they differ.
 * settle then clears the flags of free masks, which the tree walk may not reach.
 */
#include "runtime/display/DamageTracker.h"

#include <cmath>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Renderer.h"

namespace runtime::display {

namespace {

std::uint64_t mixMatrix(std::uint64_t h, const geom::Matrix& m) {
  h = DamageTracker::mix(h, m.a);
  h = DamageTracker::mix(h, m.b);
  h = DamageTracker::mix(h, m.c);
  h = DamageTracker::mix(h, m.d);
  h = DamageTracker::mix(h, m.tx);
  return DamageTracker::mix(h, m.ty);
}

std::uint64_t mixRect(std::uint64_t h, const geom::Rectangle& r) {
  h = DamageTracker::mix(h, r.x);
  h = DamageTracker::mix(h, r.y);
  h = DamageTracker::mix(h, r.width);
  return DamageTracker::mix(h, r.height);
}

// Null for an object that is no container; an empty container gives an empty list.
const std::vector<std::shared_ptr<DisplayObject>>* childrenOf(const DisplayObject& o) {
  auto* c = dynamic_cast<const DisplayObjectContainer*>(&o);
  return c ? &c->children() : nullptr;
}

geom::Rectangle outset(const geom::Rectangle& r, double d) {
  return {r.x - d, r.y - d, r.width + 2 * d, r.height + 2 * d};
}

}  // namespace

std::uint64_t DamageTracker::ownSignature(const DisplayObject& o, std::uint64_t h) {
  h = mix(h, o.alpha_);
  h = mix(h, static_cast<std::uint64_t>(o.blendMode_));
  return layerAttributes(o, h);
}

// Leaves out the object's own alpha, blend mode and matrix, which say how the layer is put on the
// target and not what it holds.
std::uint64_t DamageTracker::layerSignature(const DisplayObject& o) {
  return subtreeSignature(o, layerAttributes(o, 0x51ED270B27D3B9A5ull));
}

// True where the subtree's look hangs on a mask that has a parent. Such a mask is placed by its
// own ancestors, so the look can change with nothing changed in the subtree.
bool DamageTracker::placedByRoot(const DisplayObject& o) {
  if (o.mask_ && (o.mask_->parent() || placedByRoot(*o.mask_))) return true;
  if (const auto* kids = childrenOf(o))
    for (const auto& c : *kids)
      if (c->visible_ && placedByRoot(*c)) return true;
  return false;
}

std::uint64_t DamageTracker::layerAttributes(const DisplayObject& o, std::uint64_t h) {
  const geom::ColorTransform& ct = o.colorTransform_;
  h = mix(h, ct.redMultiplier);
  h = mix(h, ct.greenMultiplier);
  h = mix(h, ct.blueMultiplier);
  h = mix(h, ct.alphaMultiplier);
  h = mix(h, ct.redOffset);
  h = mix(h, ct.greenOffset);
  h = mix(h, ct.blueOffset);
  h = mix(h, ct.alphaOffset);
  h = mix(h, o.saturation_);
  for (const auto& f : o.filters_) {
    h = mix(h, f.get());
    // How far it spreads stands for its settings.
    if (f) h = mixRect(h, f->outset({0, 0, 1, 1}));
  }
  h = mix(h, static_cast<std::uint64_t>(o.clipRect_.has_value()));
  if (o.clipRect_) h = mixRect(h, *o.clipRect_);
  h = mix(h, o.mask_.get());
  return mix(h, o.contentStamp());
}

// Covers the mask and what lies below, but not the attributes of the object itself, which callers
// mix in first.
std::uint64_t DamageTracker::subtreeSignature(const DisplayObject& o, std::uint64_t h) {
  if (o.mask_) {
    const DisplayObject& mask = *o.mask_;
    // A mask in the tree is placed by its global transform, a free one in this object's space.
    h = mixMatrix(h, mask.parent() ? mask.getTransformationMatrix(nullptr) : mask.transformationMatrix());
    h = mix(h, mask.contentStamp());
    h = subtreeSignature(mask, h);
  }
  if (const auto* kids = childrenOf(o)) {
    h = mix(h, static_cast<std::uint64_t>(kids->size()));
    for (const auto& child : *kids) {
      const DisplayObject& c = *child;
      h = mix(h, &c);
      // Mixed in before the skip, so hiding or showing a child changes the hash while changes
      // inside a hidden one do not. A mask is hashed with the object it masks.
      h = mix(h, static_cast<std::uint64_t>(c.visible_ && !c.isMask()));
      if (!c.visible_ || c.isMask()) continue;
      h = mixMatrix(h, c.transformationMatrix());
      h = ownSignature(c, h);
      h = subtreeSignature(c, h);
    }
  }
  return h;
}

// Never freed: objects held by statics leave these lists as they go, at exit too.
std::vector<const DisplayObject*>& DamageTracker::watched() {
  static auto* list = new std::vector<const DisplayObject*>();
  return *list;
}

std::vector<const DisplayObject*>& DamageTracker::effects() {
  static auto* list = new std::vector<const DisplayObject*>();
  return *list;
}

namespace {

// The slot kept in the object lets it be removed without a search; SIZE_MAX means it is not
// listed.
void addTo(std::vector<const DisplayObject*>& list, std::size_t& slot, const DisplayObject& o) {
  if (slot != SIZE_MAX) return;
  slot = list.size();
  list.push_back(&o);
}

}  // namespace

void DamageTracker::watch(const DisplayObject& o) {
  if (o.watchSlot_ != SIZE_MAX) return;
  // The starting point for noticeChanges, which reports only stamps that differ from it.
  o.damage_.content = o.contentStamp();
  addTo(watched(), o.watchSlot_, o);
}

// The list holds bare pointers, so an object has to leave it before it is destroyed.
void DamageTracker::unwatch(const DisplayObject& o) {
  if (o.watchSlot_ == SIZE_MAX) return;
  auto& list = watched();
  // The last one takes the freed place.
  list[o.watchSlot_] = list.back();
  list[o.watchSlot_]->watchSlot_ = o.watchSlot_;
  list.pop_back();
  // Has to come last: when the object is itself the last entry, the step above writes its old slot
  // back into it.
  o.watchSlot_ = SIZE_MAX;
}

// visit does not walk below a layer, so content changes there are found through the watch list.
void DamageTracker::watchBelow(const DisplayObject& o) {
  watch(o);
  if (o.mask_) watchBelow(*o.mask_);
  if (const auto* kids = childrenOf(o))
    for (const auto& c : *kids) watchBelow(*c);
}

void DamageTracker::updateEffects(const DisplayObject& o) {
  auto& self = const_cast<DisplayObject&>(o);
  if (o.mask_ || !o.filters_.empty()) {
    if (o.effectSlot_ == SIZE_MAX) {
      // Taken only on entry; a filter changed while the object is listed shows up as a difference
      // in noticeChanges.
      self.damage_.filters = filtersSignature(o);
      addTo(effects(), self.effectSlot_, o);
    }
  } else {
    removeEffects(o);
  }
}

void DamageTracker::removeEffects(const DisplayObject& o) {
  if (o.effectSlot_ == SIZE_MAX) return;
  auto& list = effects();
  auto& self = const_cast<DisplayObject&>(o);
  // The last entry fills the gap: removing A from A, B, C leaves C, B, with C in slot 0.
  list[o.effectSlot_] = list.back();
  const_cast<DisplayObject*>(list[o.effectSlot_])->effectSlot_ = o.effectSlot_;
  list.pop_back();
  self.effectSlot_ = SIZE_MAX;
}

std::uint64_t DamageTracker::filtersSignature(const DisplayObject& o) {
  std::uint64_t h = 0x2545F4914F6CDD1Dull;
  for (const auto& f : o.filters_) {
    h = mix(h, f.get());
    if (f) h = mixRect(h, f->outset({0, 0, 1, 1}));
  }
  return h;
}

void DamageTracker::raise(const DisplayObject& o) { const_cast<DisplayObject&>(o).markChanged(); }

void DamageTracker::noticeChanges(bool contentMayHaveChanged) {
  if (contentMayHaveChanged) {
    for (const DisplayObject* o : watched()) {
      const std::uint64_t c = o->contentStamp();
      if (c == o->damage_.content) continue;
      // Stored before raising, so each change is reported once.
      o->damage_.content = c;
      raise(*o);
    }
  }
  // A filter may be changed in place; a mask changes with its own changes and, when it sits
  // in a tree, with those of its ancestors. Twice: a mask may itself have a masked child.
  for (int pass = 0; pass < 2; ++pass)
    for (const DisplayObject* o : effects()) {
      bool changed = false;
      if (!o->filters_.empty()) {
        const std::uint64_t f = filtersSignature(*o);
        changed = f != o->damage_.filters;
        o->damage_.filters = f;
      }
      if (const DisplayObject* mask = o->mask_.get()) {
        // childChanged_ counts for the mask alone. On an ancestor it may come from a sibling,
        // which does not move the mask; only changed_ matters there.
        changed = changed || mask->childChanged_;
        for (const DisplayObject* p = mask; p && !changed; p = p->parent_) changed = p->changed_;
      }
      if (changed && !o->changed_) raise(*o);
    }
}

// Flags left on a free mask would raise its owner again at the next noticeChanges. An owner still
// flagged is yet to be visited, and its mask is left as it is.
void DamageTracker::settle() {
  for (const DisplayObject* o : effects())
    if (o->mask_ && !o->mask_->parent_ && !o->changed_) clearFlags(*o->mask_);
}

void DamageTracker::clearFlags(const DisplayObject& o) {
  // Stopping here relies on a flagged object having childChanged_ set on its ancestors; visit
  // relies on the same.
  if (!o.changed_ && !o.childChanged_) return;
  o.changed_ = o.childChanged_ = false;
  if (const auto* kids = childrenOf(o))
    for (const auto& c : *kids) clearFlags(*c);
}

void DamageTracker::collect(const DisplayObject& root, const geom::Matrix& base, std::vector<geom::Rectangle>& out) {
  const std::uint64_t b = mixMatrix(0x6A09E667F3BCC909ull, base);
  // A new base matrix moves everything, so the whole walk is forced though no object is flagged.
  const bool moved = root.damage_.base != b;
  root.damage_.base = b;
  visit(root, base, 1.0, 0, moved, out);
}

void DamageTracker::visit(const DisplayObject& o, const geom::Matrix& parent, double parentAlpha,
                          std::uint64_t clipHash, bool force, std::vector<geom::Rectangle>& out) {
  // Nothing changed in it nor above it: its records stand.
  if (!force && !o.changed_ && !o.childChanged_) return;
  DisplayObject::DamageRecord& r = o.damage_;
  const double alpha = parentAlpha * o.alpha_;
  // Takes what was on screen off again. Alpha is the product down the tree, so a parent at 0 hides
  // all below it.
  if (!o.visible_ || o.isMask() || alpha <= 0) {
    forget(o, out);
    clearFlags(o);
    return;
  }
  geom::Matrix m = o.transformationMatrix();
  m.concat(parent);
  // Zero when the matrix squashes the object to a line or point, as with a scale of 0 on one axis.
  const double det = m.a * m.d - m.b * m.c;
  if (det == 0 || !std::isfinite(det)) {
    forget(o, out);
    clearFlags(o);
    return;
  }
  watch(o);
  r.content = o.contentStamp();
  std::uint64_t h = mixMatrix(clipHash, m);
  h = mix(h, alpha);
  h = ownSignature(o, h);

  if (Renderer::drawsAsLayer(o)) {
    // Its whole subtree is its content: watched, and not walked again until it changes.
    watchBelow(o);
    // A mask outside any tree is walked by no one else; one in a tree is left to its walk,
    // which takes it off the screen.
    if (o.mask_ && !o.mask_->parent_) clearFlags(*o.mask_);
    clearFlags(o);
    // Should the object stop being drawn as a layer, its children are then placed anew.
    r.kidsCurrent = false;
    // The extra 1 keeps the hash of a layer apart from that of the same object drawn plainly.
    h = subtreeSignature(o, mix(h, std::uint64_t{1}));
    if (r.painted && r.signature == h) return;
    // Clip comes before filters, as their spread reaches past it. A clipped area of 100 x 50 at
    // (10, 10), with a filter adding 4 on each side and then the margin of 2, becomes (4, 4, 112,
    // 62).
    geom::Rectangle area = o.boundsIn(m);
    if (o.clipRect_) area = area.intersection(m.transformRect(*o.clipRect_));
    for (const auto& f : o.filters_)
      if (f) area = f->outset(area);
    area = outset(area, 2);
    // The whole old subtree, since the object may have been drawn plainly before, with children
    // reaching outside its own area.
    if (r.painted) out.push_back(r.subtree);
    out.push_back(area);
    // Below a layer nothing keeps a record of its own: the layer stands for them.
    if (const auto* kids = childrenOf(o))
      for (const auto& c : *kids) clearBelow(*c);
    r.signature = h;
    r.own = r.subtree = area;
    r.painted = true;
    return;
  }

  const geom::Rectangle own = o.paintBoundsIn(m);
  if (!r.painted || r.signature != h) {
    // The place it leaves has to be painted again as well as the one it takes.
    if (r.painted) out.push_back(r.own);
    out.push_back(own);
  }
  r.signature = h;
  r.own = own;
  r.painted = true;
  geom::Rectangle subtree = own;
  if (const auto* kids = childrenOf(o)) {
    std::uint64_t childClip = clipHash;
    // The clip lies in this object's space, so its matrix is mixed in too: moving the clip changes
    // the signature of everything under it.
    if (o.clipRect_) childClip = mixRect(mixMatrix(mix(clipHash, &o), m), *o.clipRect_);
    // The children are placed anew when what this object hands down to them changed.
    const std::uint64_t context = mix(mixMatrix(childClip, m), alpha);
    const bool placed = force || !r.kidsCurrent || r.childContext != context;
    for (const auto& child : *kids) {
      visit(*child, m, alpha, childClip, placed, out);
      // Children skipped by the walk still count through their standing records; an unpainted
      // child's record is stale.
      if (child->damage_.painted) subtree = subtree.unite(child->damage_.subtree);
    }
    r.childContext = context;
    r.kidsCurrent = true;
  }
  r.subtree = subtree;
  o.changed_ = o.childChanged_ = false;
}

// Drops records without adding areas, as the caller has already added the layer's old subtree.
// Stops at the first unpainted object.
void DamageTracker::clearBelow(const DisplayObject& o) {
  if (!o.damage_.painted) return;
  o.damage_.painted = false;
  o.damage_.kidsCurrent = false;
  if (const auto* kids = childrenOf(o))
    for (const auto& c : *kids) clearBelow(*c);
}

void DamageTracker::forget(const DisplayObject& o, std::vector<geom::Rectangle>& out) {
  DisplayObject::DamageRecord& r = o.damage_;
  if (!r.painted) return;
  // Only its own area, since the recursion adds those of painted children. For a layer this is
  // already the whole area.
  out.push_back(r.own);
  r.painted = false;
  // When the object shows again, its children are visited even if none is flagged.
  r.kidsCurrent = false;
  unwatch(o);
  if (const auto* kids = childrenOf(o))
    for (const auto& c : *kids) forget(*c, out);
}

void DamageTracker::touch(const DisplayObject& o) {
  if (!o.damage_.painted) return;
  o.damage_.signature = ~o.damage_.signature;
  raise(o);
  // Below a plain object each child is compared by its own signature, so touching the parent alone
  // would not repaint them.
  if (const auto* kids = childrenOf(o))
    for (const auto& c : *kids) touch(*c);
}

// The record outlives the painting, so an unpainted object gives an empty rectangle, not its last
// area.
geom::Rectangle DamageTracker::paintedArea(const DisplayObject& o) {
  return o.damage_.painted ? o.damage_.subtree : geom::Rectangle();
}

bool DamageTracker::painted(const DisplayObject& o) { return o.damage_.painted; }

}  // namespace runtime::display
