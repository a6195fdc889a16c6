/*
 * Lists the stamps among the children and works out which of their boxes overlap.
 */
#include "app/display/custom/sunglass/stamp/StampContainer.h"

#include "app/display/custom/sunglass/stamp/CollaborationStamp.h"

namespace vesk::display::custom::sunglass::stamp {

void StampContainer::clear() { removeChildren(); }

// A snapshot that shares ownership, so callers may change the children while looping over it.
std::vector<std::shared_ptr<CollaborationStamp>> StampContainer::stamps() const {
  std::vector<std::shared_ptr<CollaborationStamp>> out;
  for (int i = 0; i < numChildren(); ++i)
    if (auto s = std::dynamic_pointer_cast<CollaborationStamp>(getChildAt(i))) out.push_back(s);
  return out;
}

// With boxes 0 and 2 overlapping and 1 apart, a = 2 marks 0 and a = 0 marks 2, giving 0, 2.
std::vector<int> StampContainer::overlapMarks(const std::vector<runtime::geom::Rectangle>& boxes) {
  std::vector<int> marked;
  std::vector<bool> isMarked(boxes.size(), false);
  for (int a = static_cast<int>(boxes.size()) - 1; a >= 0; --a)
    for (int b = static_cast<int>(boxes.size()) - 1; b >= 0; --b) {
      if (a == b || isMarked[b] || !boxes[a].intersects(boxes[b])) continue;
      isMarked[b] = true;
      marked.push_back(b);
    }
  return marked;
}

}  // namespace vesk::display::custom::sunglass::stamp
