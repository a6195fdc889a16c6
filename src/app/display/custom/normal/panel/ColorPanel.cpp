/*
 * Fills the colour sheet and answers taps on it. prepare paints the swatches and rings the
 * starting colour; onItem moves the ring, hands the choice to the caller and pops the swatch. The
 * colour list taken at construction sets the numbering: entry i belongs to the list child named
 * _color plus i, so the list and the artwork have to stay in step.
 */
#include "app/display/custom/normal/panel/ColorPanel.h"

#include "app/datas/custom/ColorPattern.h"
#include "app/media/VeskSound.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::panel {

using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
constexpr int WHITE_INDEX = 5;
constexpr double SWATCH = 192;
constexpr double POPPED = 102;
}  // namespace

ColorPanel::ColorPanel(OnSelect onSelect, std::uint32_t selectedColor, double scrollY)
    : BottomPanel("ColorPanelAsset", scrollY), _onSelect(std::move(onSelect)), _selected(selectedColor),
      _colors(datas::custom::ColorPattern::getTextColors()) {}

std::shared_ptr<runtime::display::DisplayObject> ColorPanel::swatch(int index) const {
  return asset()->child("_content/_color" + std::to_string(index));
}

std::vector<std::shared_ptr<runtime::display::DisplayObject>> ColorPanel::items() {
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> out;
  for (std::size_t i = 0; i < _colors.size(); ++i) out.push_back(swatch(static_cast<int>(i)));
  return out;
}

void ColorPanel::prepare() {
  for (std::size_t i = 0; i < _colors.size(); ++i) {
    // The white swatch keeps its drawn ring.
    if (static_cast<int>(i) == WHITE_INDEX) continue;
    // The face painted over in its colour: the same as a full tint, without a colour pass
    // over every swatch in every frame of a drag.
    auto face = std::dynamic_pointer_cast<runtime::display::Sprite>(
        asset()->child("_content/_color" + std::to_string(i) + "/_color"));
    if (!face) continue;
    auto fill = std::make_shared<runtime::display::Shape>();
    // Measured in the face's own space and before the fill is added, so the rectangle covers the
    // drawn face whatever its scale on the sheet.
    const auto b = face->getBounds(face.get());
    fill->graphics().beginFill(_colors[i]);
    fill->graphics().drawRoundRect(b.x, b.y, b.width, b.height, 36);
    fill->graphics().endFill();
    fill->setMouseEnabled(false);
    face->addChild(fill);
  }
  mark();
}

void ColorPanel::mark() {
  // Compares colours, not positions: a colour that is not in the list leaves all rings hidden.
  for (std::size_t i = 0; i < _colors.size(); ++i)
    asset()->child("_content/_color" + std::to_string(i) + "/_selected")->setVisible(_colors[i] == _selected);
}

void ColorPanel::onItem(int index) {
  const double position = scrollPosition();
  media::VeskSound::clcikHigh();
  // Stored before the callback runs, so selectedColor already returns the new choice there.
  _selected = _colors[index];
  mark();
  if (_onSelect) _onSelect(_selected, position);
  auto s = swatch(index);
  // Drops the swatch to 102/192, about 0.53 of its size, for the spring back to 1.
  s->setScale(POPPED / SWATCH);
  Tweens::to(s, {{"scale", 1}}, 0.8, Easing::elasticOut)->play();
}

}  // namespace vesk::display::custom::normal::panel
