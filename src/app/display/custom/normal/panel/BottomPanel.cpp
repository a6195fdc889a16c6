/*
 * Slides a sheet up from the bottom of the stage over a click-catching veil, with a scrolling list
 * inside. init builds the veil, sheet, item listeners and scroller and starts the opening slide; a
 * click on the veil or the handle leads to close, which slides the sheet out and then removes the
 * panel from its parent. Item clicks go to onItem by index. The _closing flag is set once and not
 * cleared, so a panel serves for one opening.
 */
#include "app/display/custom/normal/panel/BottomPanel.h"

#include <cmath>

#include "app/Vesk.h"
#include "app/display/ScrollHelper.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::panel {

using runtime::events::MouseEvent;
using runtime::tween::Easing;
using runtime::tween::Tweens;

BottomPanel::BottomPanel(std::string assetName, double scrollY, std::string listName)
    : BottomPanel(std::move(assetName), scrollY, std::move(listName), Motion{}) {}

BottomPanel::BottomPanel(std::string assetName, double scrollY, std::string listName, Motion motion)
    : _assetName(std::move(assetName)), _listName(std::move(listName)), _scrollY(scrollY), _motion(motion) {}

BottomPanel::~BottomPanel() {
  if (_scroll) _scroll->dispose();
}

// Null until init has made the asset.
std::shared_ptr<runtime::display::Sprite> BottomPanel::content() const {
  return _asset ? _asset->childAs<runtime::display::Sprite>(_listName) : nullptr;
}

// The list's y is its scroll position. Passed as scrollY to a new panel, it reopens the list at
// the same place.
double BottomPanel::scrollPosition() const {
  auto c = content();
  return c ? c->y() : 0;
}

void BottomPanel::init() {
  _catcher = std::make_shared<runtime::display::Sprite>();
  // The veil's strength is in the fill and its fade in the sprite's alpha: at veilAlpha 0.5 a
  // sprite alpha of 1 shows half strength. The veil is added before the sheet, so it lies beneath
  // it.
  _catcher->graphics().beginFill(0xFFFFFF, _motion.veilAlpha);
  _catcher->graphics().drawRect(0, 0, Vesk::stageWidth(), Vesk::stageHeight());
  _catcher->graphics().endFill();
  _catcher->setAlpha(0);
  _catcherListener = runtime::events::makeListener([this](runtime::events::Event&) { close(); });
  _catcher->addEventListener(MouseEvent::CLICK, _catcherListener);
  addChild(_catcher);

  _asset = runtime::artwork::ArtworkLibrary::instance().create(_assetName);
  _asset->setPosition(0, Vesk::stageHeight());
  addChild(_asset);
  auto handle = _asset->child("_draggArea");
  // Held weakly so that the listener does not itself keep the handle alive.
  std::weak_ptr<runtime::display::DisplayObject> weakHandle = handle;
  _handleListener = runtime::events::makeListener([this, weakHandle](runtime::events::Event&) {
    if (_closing) return;
    media::VeskSound::clcikHigh();
    if (auto h = weakHandle.lock()) {
      h->setBrightness(1);
      Tweens::to(h, {{"brightness", 0}}, 0.2)->play();
    }
    close();
  });
  handle->addEventListener(MouseEvent::CLICK, _handleListener);

  // Asked for after the asset is in place, so that the items can be taken from it.
  _items = items();
  for (std::size_t i = 0; i < _items.size(); ++i) {
    _itemListeners.push_back(runtime::events::makeListener([this, i](runtime::events::Event&) {
      if (!_closing) onItem(static_cast<int>(i));
    }));
    _items[i]->addEventListener(MouseEvent::CLICK, _itemListeners.back());
  }
  prepare();
  // The sheet starts at the stage's bottom edge and rises by its own height: with a stage of 800
  // and a panel of 500 it stops at y 300.
  auto slideIn = Tweens::to(_asset, {{"y", Vesk::stageHeight() - Vesk::panelHeight()}}, _motion.openDuration, Easing::cubicOut);
  if (_motion.veilFadeIn > 0)
    _slide = Tweens::parallel({Tweens::to(_catcher, {{"alpha", 1}}, _motion.veilFadeIn, Easing::cubicInOut),
                               Tweens::delay(slideIn, _motion.openDelay)});
  else if (_motion.openDelay > 0)
    _slide = Tweens::delay(slideIn, _motion.openDelay);
  else
    _slide = slideIn;
  _slide->play();
  Vesk::model().custom()->setPanelShowing(true);

  auto list = content();
  _scroll = std::make_shared<ScrollHelper>(list, ScrollHelper::SHOW);
  _scroll->setWidth(Vesk::stageWidth());
  // The visible height is what remains below the list's resting y: 500 less 60 gives 440. It must
  // be worked out before the saved position is applied, since that changes the same y.
  _scroll->setHeight((_motion.innerHeight ? Vesk::panelInnerHeight() : Vesk::panelHeight()) - list->y());
  // A position of 0 or one that is not a number means none: the list opens at its top.
  if (std::isfinite(_scrollY) && _scrollY != 0) list->setY(_scrollY);
  markCurrent();
  // Comes last so that the bar reflects where the list ended up.
  _scroll->updateScrollBar();
}

// Later calls do nothing, so a second click cannot restart the slide. Mouse input is cut and the
// opening slide stopped first, so that two tweens do not pull the sheet different ways.
void BottomPanel::close() {
  if (_closing) return;
  _closing = true;
  if (_asset) _asset->setMouseChildren(false);
  if (_catcher) _catcher->setMouseEnabled(false);
  if (_slide) _slide->stop();
  std::weak_ptr<BottomPanel> weak = sharedAs<BottomPanel>();
  const double d = _motion.closeDuration;
  _slide = Tweens::serial(
      {Tweens::wait(_motion.closeDelay),
       Tweens::parallel({Tweens::to(_asset, {{"y", Vesk::stageHeight()}}, d, Easing::cubicIn),
                         Tweens::to(_catcher, {{"alpha", 0}}, d, _motion.veilFadeOut),
                         Tweens::serial({Tweens::wait(d), Tweens::func([weak] {
                                           // Runs once the slide's duration has passed. The weak
                                           // reference means that a panel already gone is neither
                                           // kept alive nor touched.
                                           if (auto self = weak.lock()) self->removeFromParent();
                                         })})})});
  _slide->play();
}

// Stops a slide still under way and takes off the listeners, which capture a plain this. The
// checks let it run on a panel that was never built.
void BottomPanel::dispose() {
  if (_slide) _slide->stop();
  _slide.reset();
  for (std::size_t i = 0; i < _items.size() && i < _itemListeners.size(); ++i)
    _items[i]->removeEventListener(MouseEvent::CLICK, _itemListeners[i]);
  if (_catcher) _catcher->removeEventListener(MouseEvent::CLICK, _catcherListener);
  if (_asset && _asset->hasChild("_draggArea"))
    _asset->child("_draggArea")->removeEventListener(MouseEvent::CLICK, _handleListener);
  if (_scroll) _scroll->dispose();
  if (auto custom = Vesk::model().custom()) custom->setPanelShowing(false);
}

}  // namespace vesk::display::custom::normal::panel
