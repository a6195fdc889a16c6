#include "app/display/custom/normal/panel/FontPanel.h"

#include "app/assets/fonts/EmbeddedFont.h"
#include "app/media/VeskSound.h"
#include "app/models/custom/normal/TextModel.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::panel {

using models::custom::normal::TextModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

FontPanel::FontPanel(OnSelect onSelect, std::string font, double scrollY)
    : BottomPanel("FontPanelAsset", scrollY), _onSelect(std::move(onSelect)), _font(std::move(font)) {
  // The samples are made with the sheet's artwork: the faces must be known by then.
  assets::fonts::EmbeddedFont::embedTextFonts();
}

std::vector<std::shared_ptr<runtime::display::DisplayObject>> FontPanel::items() {
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> out;
  for (int i = 0; i < 3; ++i) out.push_back(asset()->child("_content/_btn" + std::to_string(i)));
  return out;
}

void FontPanel::prepare() {
  const auto& fonts = TextModel::fontList();
  for (int i = 0; i < 3; ++i) {
    auto field = asset()->childAs<runtime::text::TextField>("_content/_textField" + std::to_string(i));
    field->setMouseEnabled(false);
    auto format = field->defaultTextFormat();
    format.font = fonts[i];
    field->setEmbedFonts(true);
    field->setDefaultTextFormat(format);
    field->setTextFormat(format);
  }
}

void FontPanel::markCurrent() {
  const auto& fonts = TextModel::fontList();
  for (int i = 0; i < 3; ++i) asset()->child("_content/_under" + std::to_string(i))->setVisible(fonts[i] == _font);
}

void FontPanel::onItem(int index) {
  media::VeskSound::clcikHigh();
  const double position = scrollPosition();
  _font = TextModel::fontList()[index];
  _selectedFont = _font;
  if (_onSelect) _onSelect(_font, position);
  auto sample = asset()->child("_content/_textField" + std::to_string(index));
  sample->setBrightness(1);
  Tweens::to(sample, {{"brightness", 0}}, 0.8, Easing::cubicOut)->play();
  markCurrent();
}

}  // namespace vesk::display::custom::normal::panel
