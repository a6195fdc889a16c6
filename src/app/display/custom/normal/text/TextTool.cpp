/*
 * Runs the text screen's colour and font buttons and keeps their look in step with the text model.
 * init builds the artwork, subscribes and draws the current state once; a press opens a sheet
 * whose callback writes the choice to the model, and the model's events then bring onColor or
 * onFont. The 3D view's events hide the bar when its show animation starts and bring it back when
 * its hide animation is complete. The handlers hold a bare this, so the subscriptions have to end
 * before the bar does.
 */
#include "app/display/custom/normal/text/TextTool.h"

#include "app/Vesk.h"
#include "app/assets/fonts/EmbeddedFont.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/normal/panel/ColorPanel.h"
#include "app/display/custom/normal/panel/FontPanel.h"
#include "app/display/custom/normal/text/TextObject.h"
#include "app/events/TextEvent.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/PlayTween.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/TextModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::text {

using models::custom::normal::TextModel;
using runtime::events::MouseEvent;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
std::shared_ptr<TextModel> model() { return Vesk::model().custom()->text(); }
}  // namespace

// Gives each font its own size for the sample label, with 60 for a name not listed. The names must
// match the model's font names exactly.
double TextTool::labelSizeOf(const std::string& font) {
  if (font == "Linux Libertine") return 70;
  if (font == "Journal") return 80;
  return 60;
}

TextTool::TextTool() {
  _colorHandler = framework::models::makeHandler([this] { onColor(); });
  _fontHandler = framework::models::makeHandler([this] { onFont(); });
  _hideHandler = framework::models::makeHandler([this] { setVisible(false); });
  _showHandler = framework::models::makeHandler([this] { setVisible(true); });
}

TextTool::~TextTool() { listen(false); }

void TextTool::init() {
  // The label is switched to embedded fonts in onFont, so the fonts are registered before that.
  assets::fonts::EmbeddedFont::embedTextFonts();
  _asset = runtime::artwork::ArtworkLibrary::instance().create("TextAsset");
  addChild(_asset);
  // Keeps the sample text from taking presses meant for the button.
  _asset->child("_label")->setMouseEnabled(false);
  _colorListener = runtime::events::makeListener([this](runtime::events::Event&) { pressColor(); });
  _fontListener = runtime::events::makeListener([this](runtime::events::Event&) { pressFont(); });
  _asset->child("_colorButton")->addEventListener(MouseEvent::MOUSE_DOWN, _colorListener);
  _asset->child("_fontButton")->addEventListener(MouseEvent::MOUSE_DOWN, _fontListener);
  listen(true);
  // Subscribing reports no current values, so the colour and font are applied once by hand.
  onColor();
  onFont();
  auto button = _asset->child("_colorButton");
  button->setScale(0);
  Tweens::to(button, {{"scale", 1}}, 0.4, Easing::expoOut)->play();
}

void TextTool::listen(bool on) {
  // Clearing first means a second listen(true) replaces the subscriptions instead of doubling
  // them, and listen(false) may be called repeatedly, as dispose followed by the destructor does.
  _subscriptions.clear();
  if (!on) return;
  auto m = model();
  auto view3d = Vesk::model().custom()->view3d();
  _subscriptions.add(m, events::TextEvent::UPDATE_COLOR, _colorHandler);
  _subscriptions.add(m, events::TextEvent::UPDATE_FONT, _fontHandler);
  _subscriptions.add(view3d, events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
  _subscriptions.add(view3d, events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
}

void TextTool::dispose() {
  listen(false);
  // There is no artwork, and so no button listener to remove, if init never ran.
  if (_asset) {
    _asset->child("_colorButton")->removeEventListener(MouseEvent::MOUSE_DOWN, _colorListener);
    _asset->child("_fontButton")->removeEventListener(MouseEvent::MOUSE_DOWN, _fontListener);
    _asset->removeFromParent();
  }
}

void TextTool::onColor() {
  const std::uint32_t color = model()->color() & 0xFFFFFF;
  // White leaves the button's own look.
  _asset->child("_colorButton")->setTint(color, color == 0xFFFFFF ? 0 : 1);
}

void TextTool::onFont() {
  const std::string& font = model()->fontName();
  auto label = _asset->childAs<runtime::text::TextField>("_label");
  // Starts from the label's present format, so that settings other than font, size and letter
  // spacing are kept.
  auto format = label->defaultTextFormat();
  format.font = font;
  format.size = labelSizeOf(font);
  // Uses the same spacing as the text on the canvas, so the sample matches it.
  format.letterSpacing = TextObject::letterSpacingOf(font);
  label->setEmbedFonts(true);
  label->setDefaultTextFormat(format);
  label->setTextFormat(format);
}

void TextTool::pressFont() {
  media::VeskSound::clcikLow();
  auto m = model();
  // The callback finds the text model when it runs and captures nothing of this bar. It also
  // stores the list's scroll position, which the next font sheet receives along with the current
  // font.
  _fontPanel = std::make_shared<panel::FontPanel>(
      [](const std::string& font, double scrollY) {
        auto text = Vesk::model().custom()->text();
        text->setFontName(font);
        text->fontScrollY = scrollY;
      },
      m->fontName(), m->fontScrollY);
  Vesk::customUserInterfaceContainer()->addChild(_fontPanel);
}

void TextTool::pressColor() {
  media::VeskSound::clcikLow();
  auto button = _asset->child("_colorButton");
  button->setScale(0.6);
  Tweens::to(button, {{"scale", 1}}, 0.8, Easing::elasticOut)->play();
  auto m = model();
  // This bar owns the panel, so a shared pointer to the bar inside the panel's callback could keep
  // both alive for good. With a weak one, a choice made after the bar is gone still reaches the
  // model and only the closing is skipped.
  std::weak_ptr<TextTool> weak = sharedAs<TextTool>();
  _colorPanel = std::make_shared<panel::ColorPanel>(
      [weak](std::uint32_t color, double scrollY) {
        auto text = Vesk::model().custom()->text();
        text->setColor(color);
        text->scrollY = scrollY;
        // A chosen colour closes the sheet, after the model has been updated.
        if (auto self = weak.lock())
          if (self->_colorPanel) self->_colorPanel->close();
      },
      m->color(), m->scrollY);
  Vesk::customUserInterfaceContainer()->addChild(_colorPanel);
}

// Only the colour button shrinks away; without artwork the command wraps an empty set of tweens.
framework::command::CommandPtr TextTool::getHideTween() {
  std::vector<runtime::tween::TweenPtr> tweens;
  if (_asset) tweens.push_back(Tweens::to(_asset->child("_colorButton"), {{"scale", 0}}, 0.2, Easing::cubicIn));
  return std::make_shared<framework::command::PlayTween>(Tweens::parallel(std::move(tweens)));
}

}  // namespace vesk::display::custom::normal::text
