#include "app/display/custom/normal/collaboration/CollaborationPatternPanel.h"

#include <cmath>

#include "app/Vesk.h"
#include "app/datas/custom/collaboration/PatternData.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/display/ScrollHelper.h"
#include "app/display/custom/normal/collaboration/IconButton.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::collaboration {

using runtime::events::MouseEvent;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
constexpr double FIRST_X = 165, STEP_X = 245, LAST_X = 950;
constexpr double FIRST_Y = 145, STEP_Y = 250;
constexpr double TAPPED_FROM = 102, TAPPED_TO = 200;
}  // namespace

CollaborationPatternPanel::CollaborationPatternPanel(OnSelect onSelect, int index, double containerY)
    : _onSelect(std::move(onSelect)), _index(index), _containerY(containerY) {}

CollaborationPatternPanel::~CollaborationPatternPanel() {
  if (_scroll) _scroll->dispose();
}

std::vector<std::shared_ptr<IconButton>> CollaborationPatternPanel::icons() const {
  std::vector<std::shared_ptr<IconButton>> out;
  for (const auto& icon : _icons) out.push_back(std::dynamic_pointer_cast<IconButton>(icon));
  return out;
}

int CollaborationPatternPanel::iconCount() const {
  auto set = Vesk::model().collaboration()->tempPsGroupData();
  return set ? set->getPatternLnegth() : 0;
}

std::shared_ptr<runtime::display::Sprite> CollaborationPatternPanel::makeIcon(int index, bool chosen) const {
  auto icon = std::make_shared<IconButton>(Vesk::model().collaboration()->tempPsGroupData()->getPatternAt(index)->iconBitmapData());
  icon->setRinged(chosen);
  return icon;
}

void CollaborationPatternPanel::markChosen(int index) {
  for (std::size_t i = 0; i < _icons.size(); ++i)
    if (auto icon = std::dynamic_pointer_cast<IconButton>(_icons[i])) icon->setRinged(static_cast<int>(i) == index);
}

double CollaborationPatternPanel::tappedSize() const { return TAPPED_TO; }

std::shared_ptr<runtime::display::Sprite> CollaborationPatternPanel::grid() const {
  return _asset ? _asset->childAs<runtime::display::Sprite>("_container") : nullptr;
}

void CollaborationPatternPanel::init() {
  _veil = std::make_shared<runtime::display::Sprite>();
  _veil->graphics().beginFill(0xFFFFFF, 0.2);
  _veil->graphics().drawRect(0, 0, Vesk::stageWidth(), Vesk::stageHeight());
  _veil->graphics().endFill();
  _veil->setAlpha(0);
  _veilListener = runtime::events::makeListener([this](runtime::events::Event&) { close(); });
  _veil->addEventListener(MouseEvent::CLICK, _veilListener);
  addChild(_veil);

  _asset = runtime::artwork::ArtworkLibrary::instance().create("CollaborationPatternPanelAsset");
  _asset->setPosition(0, Vesk::stageHeight());
  addChild(_asset);
  auto handle = _asset->child("_draggArea");
  std::weak_ptr<runtime::display::DisplayObject> weakHandle = handle;
  _handleListener = runtime::events::makeListener([this, weakHandle](runtime::events::Event&) {
    if (_closing) return;
    close();
    media::VeskSound::clcikHigh();
    if (auto h = weakHandle.lock()) {
      h->setBrightness(1);
      Tweens::to(h, {{"brightness", 0}}, 0.2)->play();
    }
  });
  handle->addEventListener(MouseEvent::CLICK, _handleListener);

  auto list = grid();
  const int count = iconCount();
  double x = FIRST_X, y = FIRST_Y;
  for (int i = 0; i < count; ++i) {
    if (x > LAST_X) {
      x = FIRST_X;
      y += STEP_Y;
    }
    auto icon = makeIcon(i, i == (_index < 0 ? 0 : _index));
    icon->setPosition(x, y);
    _iconListeners.push_back(runtime::events::makeListener([this, i](runtime::events::Event&) { tapIcon(i); }));
    icon->addEventListener(MouseEvent::CLICK, _iconListeners.back());
    _icons.push_back(icon);
    x += STEP_X;
  }
  if (!_icons.empty()) {
    // An opaque ground behind the icons, reaching below the last row.
    double right = 0, bottom = 0;
    for (const auto& icon : _icons) {
      const auto box = icon->getBounds(list.get());
      right = std::max(right, box.x + box.width);
      bottom = std::max(bottom, box.y + box.height);
    }
    auto ground = std::make_shared<runtime::display::Shape>();
    ground->graphics().beginFill(0x000000, 1);
    ground->graphics().drawRect(0, 0, right, bottom + 160);
    ground->graphics().endFill();
    list->addChild(ground);
  }
  for (const auto& icon : _icons) list->addChild(icon);

  _scroll = std::make_shared<ScrollHelper>(list, ScrollHelper::SHOW);
  _scroll->setWidth(Vesk::stageWidth());
  _scroll->setHeight(Vesk::panelHeight() - list->y());
  if (std::isfinite(_containerY) && _containerY != 0) list->setY(_containerY);
  _scroll->updateScrollBar();

  Vesk::model().custom()->setPanelShowing(true);
  _motion = Tweens::parallel(
      {Tweens::to(_veil, {{"alpha", 1}}, 0.4, Easing::cubicInOut),
       Tweens::delay(Tweens::to(_asset, {{"y", Vesk::stageHeight() - Vesk::panelHeight()}}, 0.4, Easing::cubicOut), 0.4)});
  _motion->play();
}

void CollaborationPatternPanel::tapIcon(int index) {
  if (_closing || index < 0 || index >= static_cast<int>(_icons.size())) return;
  close();
  media::VeskSound::clcikHigh();
  markChosen(index);
  if (_onSelect) _onSelect(index, grid()->y());
  auto icon = _icons[index];
  icon->setWidth(TAPPED_FROM);
  icon->setHeight(TAPPED_FROM);
  Tweens::to(icon, {{"width", tappedSize()}, {"height", tappedSize()}}, 0.8, Easing::elasticOut)->play();
}

void CollaborationPatternPanel::close() {
  if (_closing) return;
  _closing = true;
  for (const auto& icon : _icons) icon->setMouseEnabled(false);
  if (_veil) _veil->setMouseEnabled(false);
  if (_motion) _motion->stop();
  std::weak_ptr<CollaborationPatternPanel> weak = sharedAs<CollaborationPatternPanel>();
  _motion = Tweens::parallel(
      {Tweens::delay(Tweens::parallel({Tweens::to(_asset, {{"y", Vesk::stageHeight()}}, 0.4, Easing::cubicIn),
                                       Tweens::to(_veil, {{"alpha", 0}}, 0.4, Easing::cubicIn)}),
                     0.2),
       Tweens::serial({Tweens::wait(0.6), Tweens::func([weak] {
                         if (auto self = weak.lock()) self->removeFromParent();
                       })})});
  _motion->play();
}

void CollaborationPatternPanel::dispose() {
  if (_motion) _motion->stop();
  _motion.reset();
  for (std::size_t i = 0; i < _icons.size() && i < _iconListeners.size(); ++i)
    _icons[i]->removeEventListener(MouseEvent::CLICK, _iconListeners[i]);
  if (_veil) _veil->removeEventListener(MouseEvent::CLICK, _veilListener);
  if (_asset && _asset->hasChild("_draggArea"))
    _asset->child("_draggArea")->removeEventListener(MouseEvent::CLICK, _handleListener);
  if (_scroll) _scroll->dispose();
  if (auto custom = Vesk::model().custom()) custom->setPanelShowing(false);
}

}  // namespace vesk::display::custom::normal::collaboration
