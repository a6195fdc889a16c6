#include "app/display/custom/sunglass/SunglassCanvasSprite.h"

#include "app/Vesk.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/display/custom/sunglass/LensBackdrop.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "runtime/events/Event.h"

namespace vesk::display::custom::sunglass {

std::shared_ptr<SunglassCanvasSprite> SunglassCanvasSprite::getInstance() {
  static std::shared_ptr<SunglassCanvasSprite> s = std::make_shared<SunglassCanvasSprite>();
  return s;
}

SunglassCanvasSprite::SunglassCanvasSprite() {
  _addedListener = runtime::events::makeListener([this](runtime::events::Event&) { onAdded(); });
  _removedListener = runtime::events::makeListener([this](runtime::events::Event&) { onRemoved(); });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedListener);
  addEventListener(runtime::events::Event::REMOVED_FROM_STAGE, _removedListener);
  // Neither the view nor its children take mouse input.
  setMouseEnabled(false);
  setMouseChildren(false);
}

SunglassCanvasSprite::~SunglassCanvasSprite() = default;

void SunglassCanvasSprite::onAdded() {
  // If a second added event comes without a removal, the first mask is detached here; otherwise
  // _mask would be overwritten and the old mask left in the parent.
  if (_shown) onRemoved();
  _shown = true;
  auto& g = graphics();
  g.clear();
  LensBackdrop::draw(g);
  if (auto group = Vesk::model().collaboration()->selectedPsGroupData())
    LensBackdrop::drawLayer(g, group->copyrightBitmapData());
  _mask = LensBackdrop::attachMask(*this);
}

void SunglassCanvasSprite::onRemoved() {
  if (!_shown) return;
  _shown = false;
  graphics().clear();
  LensBackdrop::detachMask(*this, _mask);
}

}  // namespace vesk::display::custom::sunglass
