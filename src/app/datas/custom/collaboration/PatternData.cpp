/*
 * Fills a pattern's id and two image addresses from its record and holds both full bitmaps between
 * takeImages and dropImages.
 */
#include "app/datas/custom/collaboration/PatternData.h"

#include "app/events/VeskEvent.h"

namespace vesk::datas::custom::collaboration {

PatternData::PatternData(Json object, const Json& rules) : CollaborationItem(std::move(object), rules) {
  _patternId = textAt("patternId");
  _rightImageUrl = textAt("rightImageUrl");
  _leftImageUrl = textAt("leftImageUrl");
}

const char* PatternData::completeEvent() const { return events::VeskEvent::COLLABORATION_PATTERN_DETAIL_LOAD_COMPLETE; }

// Index 0 is the right image because imageUrls lists it first; at() throws on a shorter vector.
void PatternData::takeImages(const std::vector<Bitmap>& images) {
  _right = images.at(0);
  _left = images.at(1);
}

void PatternData::dropImages() {
  _right.reset();
  _left.reset();
}

}  // namespace vesk::datas::custom::collaboration
