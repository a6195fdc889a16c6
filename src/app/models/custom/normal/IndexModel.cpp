#include "app/models/custom/normal/IndexModel.h"

#include "app/events/CustomEvent.h"
#include "app/events/VeskEvent.h"

namespace vesk::models::custom::normal {

// The value is stored before the event goes out, so a listener that reads state() already sees the
// new one.
void IndexModel::setState(const std::string& value) {
  _state = value;
  dispatch(events::CustomEvent::UPDATE_STATE);
}

void IndexModel::clear() {
  _state = STATE_INDEX;
  dispatch(events::VeskEvent::CLEAR);
}

}  // namespace vesk::models::custom::normal
