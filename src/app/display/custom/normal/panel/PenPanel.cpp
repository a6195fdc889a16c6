/*
 * Runs pens and stamps as one list under a single index, 0 to 2 for pens and 3 to 14 for stamps.
 * itemName turns that index into a child's name, and the other methods reach a button or its mark
 * through it. prepare adds the drawings and hides the marks, markCurrent shows the one for the
 * opening mode and value, and onItem reports a choice and closes the sheet.
 */
#include "app/display/custom/normal/panel/PenPanel.h"

#include "app/datas/custom/StampPattern.h"
#include "app/media/VeskSound.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::panel {

using datas::custom::StampPattern;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
constexpr int ITEMS = 15;
}

PenPanel::PenPanel(OnSelect onSelect, std::string mode, std::string value, double containerY)
    : BottomPanel("PenPanelAsset", containerY), _onSelect(std::move(onSelect)), _mode(std::move(mode)),
      _value(std::move(value)) {
  // Reads the members, as the parameters have been moved from by now. Opened on a pen, the sheet
  // has an empty selectedStamp until a stamp is tapped.
  if (_mode != "pen") _selectedStamp = _value;
}

// Index 2 gives _pen2, index 3 gives _stamp0 and index 14 gives _stamp11.
std::string PenPanel::itemName(int index) { return index < 3 ? "_pen" + std::to_string(index) : "_stamp" + std::to_string(index - 3); }

std::shared_ptr<runtime::display::DisplayObject> PenPanel::item(int index) const {
  return asset()->child("_content/" + itemName(index));
}

std::vector<std::shared_ptr<runtime::display::DisplayObject>> PenPanel::items() {
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> out;
  for (int i = 0; i < ITEMS; ++i) out.push_back(item(i));
  return out;
}

void PenPanel::prepare() {
  for (int i = 0; i < ITEMS; ++i) {
    auto button = runtime::artwork::ArtworkLibrary::instance().create("PenButtonAsset");
    button->gotoAndStop(i + 1);
    button->setMouseEnabled(false);
    // Depth 0 puts the drawing beneath the item's own children, so it does not cover the mark.
    if (auto container = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(item(i)))
      container->addChildAt(button, 0);
  }
  hideMarks();
}

void PenPanel::hideMarks() {
  for (int i = 0; i < ITEMS; ++i) asset()->child("_content/" + itemName(i) + "/_selected")->setVisible(false);
}

void PenPanel::markCurrent() {
  // Stays -1 when the value matches no pen or stamp; the sheet then shows no mark.
  int index = -1;
  if (_mode == "pen") {
    for (int i = 0; i < 3; ++i)
      if (_value == PEN_NAMES[i]) index = i;
  } else {
    const int stamp = StampPattern::getIndexByName(_value);
    if (stamp >= 0) index = 3 + stamp;
  }
  if (index >= 0) asset()->child("_content/" + itemName(index) + "/_selected")->setVisible(true);
}

void PenPanel::onItem(int index) {
  media::VeskSound::clcikHigh();
  const double position = scrollPosition();
  hideMarks();
  const bool pen = index < 3;
  const std::string name = pen ? PEN_NAMES[index] : StampPattern::getNameByIndex(index - 3);
  if (!pen) _selectedStamp = name;
  auto mark = asset()->child("_content/" + itemName(index) + "/_selected");
  mark->setVisible(true);
  // The mark starts slightly squashed; its height is back after 0.16 seconds, its width after 0.2.
  mark->setScaleX(0.96);
  mark->setScaleY(0.8);
  Tweens::parallel({Tweens::to(mark, {{"scaleY", 1}}, 0.16, Easing::backOut),
                    Tweens::delay(Tweens::to(mark, {{"scaleX", 1}}, 0.16, Easing::backOut), 0.04)})
      ->play();
  if (_onSelect) _onSelect(pen ? "pen" : "stamp", name, position);
  close();
}

}  // namespace vesk::display::custom::normal::panel
