#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::display {

class DisplayObject;

// Finds what changed on screen since the last frame. Each object keeps a record of how it was
// last painted (a signature of its placement, alpha, colour, filters, mask, blend, clip and
// content, and where it painted); a walk over the tree compares every object with its record
// and collects the old and the new area of those that differ. An object drawn as one layer
// (filters, mask, colour transform, layer blend) is compared with its whole subtree at once
// and damages its whole layer. Areas are in the pixels of the frame.
//
// The walk visits only the objects marked changed since their last visit and their ancestors
// (see DisplayObject::markChanged), and the subtrees whose placement, alpha or clip changed
// above them; the rest keep their records. What changes without a setter of the object is
// looked for before the walks (noticeChanges): the content stamps of the objects the walks
// saw, when any versioned thing changed since; the filters and the masks of the objects that
// have them, every time.
class DamageTracker {
 public:
  // Marks what changed without a setter of its own. contentMayHaveChanged: some version stamp
  // (see core::Stamp) moved since the last call.
  static void noticeChanges(bool contentMayHaveChanged);
  // Walks `root` placed by `base` (root space to frame pixels) and adds the changed areas.
  static void collect(const DisplayObject& root, const geom::Matrix& base, std::vector<geom::Rectangle>& out);
  // After the walks: masks outside any tree were taken in by their users' walks.
  static void settle();
  // The object and its subtree leave the screen: their painted areas are damaged.
  static void forget(const DisplayObject& object, std::vector<geom::Rectangle>& out);
  // The object must be painted again where it is (its place in the paint order changed).
  static void touch(const DisplayObject& object);
  // Where the object and its children were painted at the last walk (empty if not painted).
  static geom::Rectangle paintedArea(const DisplayObject& object);
  // Whether the object takes part in the walk of the last compose with a current record.
  static bool painted(const DisplayObject& object);

  // A signature of what an object drawn as a layer puts into its layer (its content, children,
  // mask, colour and filters; not its own placement, alpha or blend).
  static std::uint64_t layerSignature(const DisplayObject& o);
  // Whether a mask in the tree (placed by its global transform) shapes the object's layer.
  static bool placedByRoot(const DisplayObject& o);

  static std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xBF58476D1CE4E5B9ull;
  }
  static std::uint64_t mix(std::uint64_t h, double v) { return mix(h, std::bit_cast<std::uint64_t>(v)); }
  static std::uint64_t mix(std::uint64_t h, const void* p) {
    return mix(h, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
  }

  // Bookkeeping of the lists of noticeChanges (the object's constructor and setters use these).
  static void unwatch(const DisplayObject& o);
  static void updateEffects(const DisplayObject& o);
  static void removeEffects(const DisplayObject& o);

 private:
  static void visit(const DisplayObject& o, const geom::Matrix& parent, double parentAlpha, std::uint64_t clipHash,
                    bool force, std::vector<geom::Rectangle>& out);
  static void clearBelow(const DisplayObject& o);
  // The flags of markChanged, cleared in the subtree.
  static void clearFlags(const DisplayObject& o);
  static void raise(const DisplayObject& o);
  // Keeps the object's content stamp in view of noticeChanges.
  static void watch(const DisplayObject& o);
  // watch for the subtree and the masks in it (the content of a layer).
  static void watchBelow(const DisplayObject& o);
  static std::uint64_t filtersSignature(const DisplayObject& o);
  static std::vector<const DisplayObject*>& watched();
  static std::vector<const DisplayObject*>& effects();
  // A signature of everything in the subtree that changes how its layer looks.
  static std::uint64_t subtreeSignature(const DisplayObject& o, std::uint64_t h);
  static std::uint64_t ownSignature(const DisplayObject& o, std::uint64_t h);
  // ownSignature without alpha and blend.
  static std::uint64_t layerAttributes(const DisplayObject& o, std::uint64_t h);
};

}  // namespace runtime::display
