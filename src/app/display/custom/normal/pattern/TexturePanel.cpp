/*
 * Puts an icon for each name of the TexturePattern list into the sheet's numbered slots and moves
 * the selection mark as textures are tapped. The list position links the parts: slot i shows name
 * i, and a tapped index is turned back into a name. A tap updates the current name first and then
 * calls the selection callback with it and the scroll position.
 */
#include "app/display/custom/normal/pattern/TexturePanel.h"

#include "app/datas/custom/TexturePattern.h"
#include "app/media/VeskSound.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::pattern {

using datas::custom::TexturePattern;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
constexpr double ICON = 119;
constexpr double ITEM = 170;
}  // namespace

TexturePanel::TexturePanel(OnSelect onSelect, std::string current, double scrollY)
    : BottomPanel("TexturePanelAsset", scrollY), _onSelect(std::move(onSelect)), _current(std::move(current)) {}

std::shared_ptr<runtime::display::DisplayObject> TexturePanel::icon(int index) const {
  return asset()->child("_content/_pattern" + std::to_string(index));
}

std::vector<std::shared_ptr<runtime::display::DisplayObject>> TexturePanel::items() {
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> out;
  const int n = static_cast<int>(TexturePattern::patternNameList().size());
  for (int i = 0; i < n; ++i) out.push_back(icon(i));
  return out;
}

void TexturePanel::prepare() {
  const auto& names = TexturePattern::patternNameList();
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    auto picture = runtime::artwork::ArtworkLibrary::instance().create("TextureIconAsset");
    picture->gotoAndStop(names[i]);
    // Enlarges the picture by 170 / 119, about 1.43.
    picture->setScale(ITEM / ICON);
    picture->setMouseEnabled(false);
    // Index 0 puts the picture behind the slot's other children, so it doesn't cover the selection
    // mark.
    if (auto container = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(icon(i)))
      container->addChildAt(picture, 0);
    icon(i)->setAlpha(1);
    asset()->child("_content/_pattern" + std::to_string(i) + "/_selected")->setAlpha(0);
  }
}

// A name the list doesn't know gives a negative index and changes nothing.
void TexturePanel::mark(const std::string& name, double alpha) {
  const int i = TexturePattern::getIndexByName(name);
  if (i >= 0) asset()->child("_content/_pattern" + std::to_string(i) + "/_selected")->setAlpha(alpha);
}

void TexturePanel::markCurrent() { mark(_current, 1); }

void TexturePanel::onItem(int index) {
  media::VeskSound::clcikHigh();
  // The old mark must go before _current changes, because mark() finds the slot by that name.
  mark(_current, 0);
  _current = TexturePattern::getNameByIndex(index);
  mark(_current, 1);
  if (_onSelect) _onSelect(_current, scrollPosition());
  auto item = icon(index);
  item->setScale(0.6);
  Tweens::to(item, {{"scale", 1}}, 0.8, Easing::elasticOut)->play();
}

}  // namespace vesk::display::custom::normal::pattern
