/*
 * Lays out one icon per pattern of the current set in a scrolling grid and reports the tapped one.
 * The base panel supplies the grid, the opening and closing motion and the icon list, while this
 * class fills that list in items() and uses positions in it as pattern indices. Icon order must
 * therefore match the set's order. The ring marks the chosen icon, first from the constructor's
 * index and then from the tap.
 */
#include "app/display/custom/normal/collaboration/CollaborationPatternPanel.h"

#include <algorithm>

#include "app/Vesk.h"
#include "app/datas/custom/collaboration/PatternData.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/display/custom/normal/collaboration/IconButton.h"
#include "app/media/VeskSound.h"
#include "runtime/display/Shape.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::collaboration {

using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
// Four icons fit in a row, at x 165, 410, 655 and 900; the next would be at 1145, past LAST_X, so
// it starts a new row. Rows stand at y 145, 395 and so on.
constexpr double FIRST_X = 165, STEP_X = 245, LAST_X = 950;
constexpr double FIRST_Y = 145, STEP_Y = 250;
constexpr double TAPPED_FROM = 102, TAPPED_TO = 200;
}  // namespace

CollaborationPatternPanel::CollaborationPatternPanel(OnSelect onSelect, int index, double containerY)
    : BottomPanel("CollaborationPatternPanelAsset", containerY, "_container",
                  Motion{0.2, 0.4, 0.4, 0.4, 0.2, 0.4, Easing::cubicIn, false}),
      _onSelect(std::move(onSelect)),
      _index(index) {}

std::vector<std::shared_ptr<IconButton>> CollaborationPatternPanel::icons() const {
  std::vector<std::shared_ptr<IconButton>> out;
  for (const auto& icon : _icons) out.push_back(std::dynamic_pointer_cast<IconButton>(icon));
  return out;
}

int CollaborationPatternPanel::iconCount() const {
  auto set = Vesk::model().collaboration()->tempPsGroupData();
  // Without a set there are no icons, which also keeps makeIcon from being called by items() when
  // it has no set to read.
  return set ? set->getPatternLnegth() : 0;
}

std::shared_ptr<runtime::display::Sprite> CollaborationPatternPanel::makeIcon(int index, bool chosen) const {
  // Needs a set and an index within its count; neither is checked here.
  auto icon = std::make_shared<IconButton>(Vesk::model().collaboration()->tempPsGroupData()->getPatternAt(index)->iconBitmapData());
  icon->setRinged(chosen);
  return icon;
}

void CollaborationPatternPanel::markChosen(int index) {
  for (std::size_t i = 0; i < _icons.size(); ++i)
    if (auto icon = std::dynamic_pointer_cast<IconButton>(_icons[i])) icon->setRinged(static_cast<int>(i) == index);
}

double CollaborationPatternPanel::tappedSize() const { return TAPPED_TO; }

std::vector<std::shared_ptr<runtime::display::DisplayObject>> CollaborationPatternPanel::items() {
  auto list = grid();
  const int count = iconCount();
  double x = FIRST_X, y = FIRST_Y;
  for (int i = 0; i < count; ++i) {
    if (x > LAST_X) {
      x = FIRST_X;
      y += STEP_Y;
    }
    // A negative index means nothing was chosen yet, and the first icon gets the ring.
    auto icon = makeIcon(i, i == (_index < 0 ? 0 : _index));
    icon->setPosition(x, y);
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
    ground->graphics().beginFill(groundColor(), 1);
    ground->graphics().drawRect(0, 0, right, bottom + 160);
    ground->graphics().endFill();
    // The ground is added before the icons so that it lies under them.
    list->addChild(ground);
  }
  for (const auto& icon : _icons) list->addChild(icon);
  return {_icons.begin(), _icons.end()};
}

void CollaborationPatternPanel::tapIcon(int index) {
  // Taps during the closing motion are ignored, so a second quick tap cannot report another
  // choice.
  if (closing() || index < 0 || index >= static_cast<int>(_icons.size())) return;
  close();
  media::VeskSound::clcikHigh();
  markChosen(index);
  // The grid's y is read at the tap, so the caller learns how far the list was scrolled.
  if (_onSelect) _onSelect(index, grid()->y());
  auto icon = _icons[index];
  // The icon is first shrunk to 102 so that it springs outwards to 200; the elastic easing briefly
  // overshoots that size.
  icon->setWidth(TAPPED_FROM);
  icon->setHeight(TAPPED_FROM);
  Tweens::to(icon, {{"width", tappedSize()}, {"height", tappedSize()}}, 0.8, Easing::elasticOut)->play();
}

}  // namespace vesk::display::custom::normal::collaboration
