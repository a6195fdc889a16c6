/*
 * Stores whether the view deck shows and dispatches an update after a real change only.
 */
#include "app/models/common/ViewDeckModel.h"

#include "app/events/ViewDeckEvent.h"

namespace vesk::models::common {

void ViewDeckModel::setIsShowing(bool value) {
  if (_isShowing == value) return;
  _isShowing = value;
  dispatch(events::ViewDeckEvent::UPDATE);
}

}  // namespace vesk::models::common
