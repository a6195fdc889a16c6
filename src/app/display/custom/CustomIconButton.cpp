/*
 * Keeps an artwork button in step with the design model and runs its icon animations one at a
 * time. init() makes the symbol and subscribes; each model event then calls the subclass's
 * updateEnabled(), which can animate through playIcon().
 */
#include "app/display/custom/CustomIconButton.h"

#include "app/Vesk.h"
#include "app/events/CustomEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/events/MouseEvent.h"

namespace vesk::display::custom {

CustomIconButton::CustomIconButton(std::string assetName) : _assetName(std::move(assetName)) {
  // The virtual calls are only reached after init() has subscribed, when the subclass is fully
  // constructed.
  _enabledHandler = framework::models::makeHandler([this] { updateEnabled(); });
  _clickListener = runtime::events::makeListener([this](runtime::events::Event&) { tap(); });
}

CustomIconButton::~CustomIconButton() {
  if (_iconTween) _iconTween->stop();
}

void CustomIconButton::init() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create(_assetName);
  addChild(_asset);
  _icon = _asset->child("_icon");
  prepareIcon();
  addEventListener(runtime::events::MouseEvent::CLICK, _clickListener);
  if (auto custom = Vesk::model().custom()) {
    custom->add(events::CustomEvent::UPDATE_STATE, _enabledHandler);
    custom->add(events::CustomEvent::UPDATE_PREVIEW_MODE, _enabledHandler);
  }
  // Comes last because it works on the icon found and prepared above.
  updateEnabled();
}

// Removal needs the same handler objects that init() added, hence the members.
void CustomIconButton::dispose() {
  if (_iconTween) _iconTween->stop();
  removeEventListener(runtime::events::MouseEvent::CLICK, _clickListener);
  if (auto custom = Vesk::model().custom()) {
    custom->remove(events::CustomEvent::UPDATE_STATE, _enabledHandler);
    custom->remove(events::CustomEvent::UPDATE_PREVIEW_MODE, _enabledHandler);
  }
  if (_asset) _asset->removeFromParent();
  _asset.reset();
}

// The tween must not be null.
void CustomIconButton::playIcon(runtime::tween::TweenPtr tween) {
  if (_iconTween) _iconTween->stop();
  _iconTween = std::move(tween);
  _iconTween->play();
}

}  // namespace vesk::display::custom
