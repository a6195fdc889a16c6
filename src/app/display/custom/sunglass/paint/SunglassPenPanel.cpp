/*
 * Offers three pen widths and reports the chosen one through a callback before closing.
 * Preparation puts a width icon into each item and hides all the marks, so that marking the
 * current pen only has to show one. A choice moves the mark, then passes on the kind "pen", the
 * pen's name and the scroll position.
 */
#include "app/display/custom/sunglass/paint/SunglassPenPanel.h"

#include "app/media/VeskSound.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::sunglass::paint {

using runtime::tween::Easing;
using runtime::tween::Tweens;

SunglassPenPanel::SunglassPenPanel(OnSelect onSelect, std::string mode, std::string value, double containerY)
    : BottomPanel("SunglassPenPanelAsset", containerY), _onSelect(std::move(onSelect)), _mode(std::move(mode)),
      _value(std::move(value)) {}

std::shared_ptr<runtime::display::DisplayObject> SunglassPenPanel::item(int index) const {
  return asset()->child("_content/_pen" + std::to_string(index));
}

std::vector<std::shared_ptr<runtime::display::DisplayObject>> SunglassPenPanel::items() {
  return {item(0), item(1), item(2)};
}

void SunglassPenPanel::prepare() {
  for (int i = 0; i < 3; ++i) {
    auto icon = runtime::artwork::ArtworkLibrary::instance().create("SunglassPenIconAsset");
    // Frames count from 1, so items 0, 1 and 2 show frames 1, 2 and 3, the same frames PaintTool
    // uses for these pens.
    icon->gotoAndStop(i + 1);
    icon->setMouseEnabled(false);
    if (auto container = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(item(i)))
      container->addChildAt(icon, 0);
  }
  hideMarks();
}

void SunglassPenPanel::hideMarks() {
  for (int i = 0; i < 3; ++i) asset()->child("_content/_pen" + std::to_string(i) + "/_selected")->setVisible(false);
}

// In any mode but "pen" no width is marked, even though a pen name was passed in. A name not in
// PEN_NAMES marks nothing either.
void SunglassPenPanel::markCurrent() {
  if (_mode != "pen") return;
  for (int i = 0; i < 3; ++i)
    if (_value == PEN_NAMES[i]) asset()->child("_content/_pen" + std::to_string(i) + "/_selected")->setVisible(true);
}

void SunglassPenPanel::onItem(int index) {
  media::VeskSound::clcikHigh();
  const double position = scrollPosition();
  hideMarks();
  auto mark = asset()->child("_content/_pen" + std::to_string(index) + "/_selected");
  mark->setVisible(true);
  // The mark starts slightly squashed and springs back to full size, its width 0.04 s behind its
  // height.
  mark->setScaleX(0.96);
  mark->setScaleY(0.8);
  Tweens::parallel({Tweens::to(mark, {{"scaleY", 1}}, 0.16, Easing::backOut),
                    Tweens::delay(Tweens::to(mark, {{"scaleX", 1}}, 0.16, Easing::backOut), 0.04)})
      ->play();
  // The caller hears of the choice before the sheet starts to close.
  if (_onSelect) _onSelect("pen", PEN_NAMES[index], position);
  close();
}

}  // namespace vesk::display::custom::sunglass::paint
