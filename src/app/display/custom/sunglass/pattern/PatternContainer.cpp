/*
 * Keeps a lens mask that clips the inner sprite and not the holder, so children added beside it
 * stay unclipped.
 */
#include "app/display/custom/sunglass/pattern/PatternContainer.h"

#include "app/Vesk.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"

namespace vesk::display::custom::sunglass::pattern {

PatternContainer::PatternContainer() : _inner(std::make_shared<runtime::display::Sprite>()) { addChild(_inner); }

void PatternContainer::setMask(const std::shared_ptr<runtime::display::DisplayObject>& mask) {
  if (_mask) _mask->removeFromParent();
  _mask = mask;
  _inner->setMask(_mask);
  // A null mask ends here, with the old one already taken off and the inner sprite unmasked.
  if (!_mask) return;
  _mask->setScale(Vesk::model().custom()->outputToContentScale());
  _mask->setTouchable(false);
  addChild(_mask);
}

}  // namespace vesk::display::custom::sunglass::pattern
