/*
 * Reads a stamp's id and image address from its record and names the event that marks its detail
 * load as complete.
 */
#include "app/datas/custom/collaboration/StampData.h"

#include "app/events/VeskEvent.h"

namespace vesk::datas::custom::collaboration {

StampData::StampData(Json object, const Json& rules) : CollaborationItem(std::move(object), rules) {
  _stampId = textAt("stampId");
  _imageUrl = textAt("imageUrl");
}

const char* StampData::completeEvent() const { return events::VeskEvent::COLLABORATION_STAMP_DETAIL_LOAD_COMPLETE; }

}  // namespace vesk::datas::custom::collaboration
