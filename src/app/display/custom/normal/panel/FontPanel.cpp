/*
 * Shows the text fonts as sample lines and underlines one of them. The list from TextModel gives
 * the index that a button, its sample field and its underline share. The opening font serves only
 * markCurrent; a tapped font goes into _selectedFont, which stays empty until the first tap.
 */
#include "app/display/custom/normal/panel/FontPanel.h"

#include "app/media/VeskSound.h"
#include "app/models/custom/normal/TextModel.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::panel {

using runtime::tween::Easing;
using runtime::tween::Tweens;

FontPanel::FontPanel(OnSelect onSelect, std::string font, double scrollY)
    : BottomPanel("FontPanelAsset", scrollY), _onSelect(std::move(onSelect)), _font(std::move(font)),
      _fonts(models::custom::normal::TextModel::fontList()) {}

std::vector<std::shared_ptr<runtime::display::DisplayObject>> FontPanel::items() {
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> out;
  for (std::size_t i = 0; i < _fonts.size(); ++i) out.push_back(asset()->child("_content/_btn" + std::to_string(i)));
  return out;
}

void FontPanel::prepare() {
  for (std::size_t i = 0; i < _fonts.size(); ++i) {
    auto field = asset()->childAs<runtime::text::TextField>("_content/_textField" + std::to_string(i));
    // Otherwise the sample text could take a tap meant for the button that onItem listens through.
    field->setMouseEnabled(false);
    auto format = field->getTextFormat();
    format.font = _fonts[i];
    field->setTextFormat(format);
  }
}

void FontPanel::underline(const std::string& font) {
  for (std::size_t i = 0; i < _fonts.size(); ++i)
    asset()->child("_content/_under" + std::to_string(i))->setVisible(_fonts[i] == font);
}

void FontPanel::markCurrent() { underline(_font); }

void FontPanel::onItem(int index) {
  media::VeskSound::clcikHigh();
  const double position = scrollPosition();
  // Set before the callback, so selectedFont already returns the new choice while the caller
  // handles it.
  _selectedFont = _fonts[index];
  if (_onSelect) _onSelect(*_selectedFont, position);
  auto sample = asset()->child("_content/_textField" + std::to_string(index));
  // The tapped sample flashes to full brightness and settles within 0.8 seconds.
  sample->setBrightness(1);
  Tweens::to(sample, {{"brightness", 0}}, 0.8, Easing::cubicOut)->play();
  underline(*_selectedFont);
}

}  // namespace vesk::display::custom::normal::panel
