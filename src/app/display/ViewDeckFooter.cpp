/*
 * Builds a ruled grid of six labelled cells and turns a tap on one into either a scene path or a
 * browser page. init() draws the lines, then the labels, then a tappable sheet over each label. A
 * click runs select(), which stores or clears the selected path and then calls onSelect, so the
 * owner reads the result from selectedPath(). dispose() takes all of this down again.
 */
#include "app/display/ViewDeckFooter.h"

#include <cmath>

#include "app/Vesk.h"
#include "app/VeskSettings.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/services/HostServices.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display {

using runtime::tween::Tweens;

// Built anew on each call, so the links follow the current settings. select() treats an empty path
// as a browser cell.
std::vector<ViewDeckFooter::Cell> ViewDeckFooter::cellTable() {
  const auto& settings = VeskSettings::current();
  return {
      {"", settings.siteLink},
      {"shopping/design_guide", ""},
      {"shopping/terms", ""},
      {"", settings.privacyLink},
      {"shopping/commercial", ""},
      {"shopping/license", ""},
  };
}

// Sizes follow the stage height: at 1920, _h is 268.8, _half 134 and quarter 67, so rows start at
// 0, 134 and 268 and label centres sit at 67, 201 and 335.
void ViewDeckFooter::init() {
  const double s = Vesk::contentScale();
  auto stage = Vesk::stage();
  const double H = stage ? stage->stageHeight() : 0;
  _h = 0.14 * H;
  _half = std::floor(_h / 2);
  const double quarter = std::floor(_h / 4);

  _lines = std::make_shared<runtime::display::Shape>();
  auto& g = _lines->graphics();
  g.lineStyle(3, Vesk::BASE_COLOR, 1, false, runtime::display::LineScaleMode::Normal, runtime::display::CapsStyle::None);
  for (double y : {0.0, _half - 1, _h - 1}) {
    g.moveTo(0, y);
    g.lineTo(527 * s, y);
    g.moveTo(553 * s, y);
    g.lineTo(1080 * s, y);
  }
  for (auto [from, to] : {std::pair{13.0, _half - 13}, {_half + 13, _h - 13}, {_h + 13, _h + _half - 13}}) {
    g.moveTo(538 * s, from);
    g.lineTo(538 * s, to);
  }
  addChild(_lines);

  for (int i = 0; i < 6; ++i) {
    auto label = runtime::artwork::ArtworkLibrary::instance().create("ViewDeckFooterAsset");
    label->gotoAndStop(i + 1);
    label->setScale(H / 1920);
    label->setPosition((i % 2 == 0 ? 270 : 810) * s, quarter * (2 * (i / 2) + 1));
    label->setTouchable(false);
    addChild(label);
    _labels.push_back(label);
  }

  for (int i = 0; i < 6; ++i) {
    auto cell = std::make_shared<runtime::display::Sprite>();
    cell->graphics().beginFill(Vesk::BASE_COLOR);
    cell->graphics().drawRect(0, 0, 540 * s, _half);
    // Fully transparent until select() flashes it; it lies above the label, which takes no
    // touches.
    cell->graphics().endFill();
    cell->setAlpha(0);
    cell->setPosition(i % 2 == 0 ? 0 : 540 * s, (i / 2) * _half);
    cell->setName("cell" + std::to_string(i));
    auto listener = runtime::events::makeListener([this, i](runtime::events::Event&) { select(i); });
    cell->addEventListener(runtime::events::MouseEvent::CLICK, listener);
    addChild(cell);
    _cells.push_back(cell);
    _cellListeners.push_back(listener);
  }
}

void ViewDeckFooter::select(int index) {
  if (index < 0 || index >= static_cast<int>(_cells.size())) return;
  auto cell = _cells[index];
  cell->setAlpha(0.4);
  auto flash = Tweens::to(cell, {{"alpha", 0}}, 0.3);
  flash->play();
  _flashes.push_back(flash);
  const Cell c = cellTable()[index];
  if (!c.path.empty()) {
    _selectedPath = c.path;
  } else {
    // Clearing the old path tells the onSelect handler that there is no scene to go to.
    _selectedPath.reset();
    if (runtime::services::HostServices::hasCurrent() && runtime::services::HostServices::current().links)
      runtime::services::HostServices::current().links->open(c.link);
  }
  if (onSelect) onSelect();
}

void ViewDeckFooter::dispose() {
  for (auto& t : _flashes) t->stop();
  _flashes.clear();
  // Cells and listeners pair up by index, so both lists must be whole here.
  for (std::size_t i = 0; i < _cells.size(); ++i)
    _cells[i]->removeEventListener(runtime::events::MouseEvent::CLICK, _cellListeners[i]);
  _cellListeners.clear();
  removeChildren();
  _cells.clear();
  _labels.clear();
  if (_lines) _lines->graphics().clear();
  _lines.reset();
}

}  // namespace vesk::display
