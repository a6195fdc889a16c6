/*
 * Runs the button bar of the lens text tool, from its slide in to its slide out. init() builds the
 * artwork, hooks up the buttons and subscribes to the model; from then on font and color events
 * restyle the sample label and the color button. Presses go through press(), which opens the font
 * panel itself and passes the other two buttons to the owner's callbacks. The bar hides while the
 * 3D view is showing.
 */
#include "app/display/custom/sunglass/text/TextTool.h"

#include "app/Vesk.h"
#include "app/assets/fonts/EmbeddedFont.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/normal/panel/FontPanel.h"
#include "app/display/custom/normal/text/TextObject.h"
#include "app/display/custom/normal/text/TextTool.h"
#include "app/events/TextEvent.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/PlayTween.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/sunglass/SunglassTextModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::sunglass::text {

using models::custom::sunglass::SunglassTextModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
std::shared_ptr<SunglassTextModel> model() { return Vesk::model().custom()->sunglassText(); }
}  // namespace

TextTool::TextTool() {
  _fontHandler = framework::models::makeHandler([this] { onFont(); });
  _colorHandler = framework::models::makeHandler([this] { onColor(); });
  _hideHandler = framework::models::makeHandler([this] { setVisible(false); });
  _showHandler = framework::models::makeHandler([this] { setVisible(true); });
}

// The handlers capture this, so the subscriptions must not outlive the bar, even if dispose() was
// never called.
TextTool::~TextTool() { listen(false); }

void TextTool::init() {
  // Comes before onFont(), which switches the label to embedded fonts.
  assets::fonts::EmbeddedFont::embedTextFonts();
  _asset = runtime::artwork::ArtworkLibrary::instance().create("SunglassTextAsset");
  addChild(_asset);
  _asset->child("_label")->setMouseEnabled(false);
  // Listeners are stored in the order of BUTTONS; dispose() pairs them up again by index.
  for (int i = 0; i < 3; ++i) {
    _buttonListeners.push_back(runtime::events::makeListener([this, i](runtime::events::Event&) { press(i); }));
    _asset->child(BUTTONS[i])->addEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners.back());
  }
  listen(true);
  // Events report only later changes, so the current font and color are applied by hand. Both
  // methods need _asset.
  onFont();
  onColor();
  auto label = _asset->child("_label");
  auto font = _asset->child("_fontButton");
  // Label and font button start 200 below their artwork position and rise to fixed heights.
  label->setY(label->y() + 200);
  font->setY(font->y() + 200);
  Tweens::delay(Tweens::to(label, {{"y", -108}}, 0.4, Easing::expoOut), 0.3)->play();
  Tweens::delay(Tweens::to(font, {{"y", -118}}, 0.4, Easing::expoOut), 0.3)->play();
  const char* grow[2] = {"_reflesh", "_close"};
  for (int i = 0; i < 2; ++i) {
    auto b = _asset->child(grow[i]);
    b->setY(200);
    b->setScale(0);
    // The delays are 0.32 s and 0.34 s, so these two buttons follow the label one after the other.
    Tweens::delay(Tweens::to(b, {{"y", -62}, {"scale", 1}}, 0.4, Easing::expoOut), 0.3 + 0.02 * (i + 1))->play();
  }
  // The input field opens with the keyboard once the bar has come in.
  std::weak_ptr<TextTool> weak = sharedAs<TextTool>();
  // The label lands at 0.3 + 0.4 = 0.7 s, when this runs. The weak pointer keeps the focus from
  // being taken for a bar that has gone by then.
  Tweens::delay(Tweens::func([weak] {
                  if (weak.lock()) model()->focus();
                }),
                0.7)
      ->play();
}

void TextTool::listen(bool on) {
  // Clearing first means a repeated listen(true) cannot subscribe twice.
  _subscriptions.clear();
  if (!on) return;
  auto m = model();
  auto view3d = Vesk::model().custom()->view3d();
  _subscriptions.add(m, events::TextEvent::UPDATE_FONT, _fontHandler);
  _subscriptions.add(m, events::TextEvent::UPDATE_COLOR, _colorHandler);
  _subscriptions.add(view3d, events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
  _subscriptions.add(view3d, events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
}

void TextTool::dispose() {
  listen(false);
  // Without init() there is no artwork and no listener, so both are checked.
  if (_asset)
    for (int i = 0; i < 3 && i < static_cast<int>(_buttonListeners.size()); ++i)
      _asset->child(BUTTONS[i])->removeEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _buttonListeners[i]);
}

void TextTool::onFont() {
  const std::string& font = model()->fontName();
  auto label = _asset->childAs<runtime::text::TextField>("_label");
  auto format = label->defaultTextFormat();
  format.font = font;
  format.size = normal::text::TextTool::labelSizeOf(font);
  format.letterSpacing = normal::text::TextObject::letterSpacingOf(font);
  label->setEmbedFonts(true);
  // The format is set both as the default and on the text itself, so the sample shown now changes
  // too.
  label->setDefaultTextFormat(format);
  label->setTextFormat(format);
}

void TextTool::onColor() {
  // The mask drops the alpha byte: 0xFF112233 tints with 0x112233 at strength 1, while white gets
  // strength 0.
  const std::uint32_t color = model()->color() & 0xFFFFFF;
  _asset->child("_colorButton")->setTint(color, color == 0xFFFFFF ? 0 : 1);
}

void TextTool::bounce(const char* name) {
  auto b = _asset->child(name);
  b->setScale(0.6);
  Tweens::to(b, {{"scale", 1}}, 0.8, Easing::elasticOut)->play();
}

void TextTool::press(int index) {
  media::VeskSound::clcikLow();
  if (index == 0) {
    auto m = model();
    // The callback captures nothing and fetches the model when it runs, so the panel does not
    // depend on this bar staying alive. The scroll position is stored for the next opening.
    Vesk::customUserInterfaceContainer()->addChild(std::make_shared<normal::panel::FontPanel>(
        [](const std::string& font, double scrollY) {
          auto text = model();
          text->setFontName(font);
          text->fontScrollY = scrollY;
        },
        m->fontName(), m->fontScrollY));
    return;
  }
  if (index == 1) {
    bounce("_reflesh");
    if (onReflesh) onReflesh();
    return;
  }
  // Any index other than 0 and 1 ends up here and closes.
  bounce("_reflesh");
  bounce("_close");
  media::VeskSound::clcikLow();
  if (onClose) onClose();
}

framework::command::CommandPtr TextTool::getHideTween() {
  std::vector<runtime::tween::TweenPtr> tweens;
  if (_asset) {
    const char* names[4] = {"_label", "_fontButton", "_reflesh", "_close"};
    const double delays[4] = {0, 0, 0.02, 0.04};
    for (int i = 0; i < 4; ++i) {
      auto b = _asset->child(names[i]);
      runtime::tween::Values props = {{"y", b->y() + 200}};
      if (i >= 2) props.push_back({"scale", 0});
      tweens.push_back(Tweens::delay(Tweens::to(b, props, 0.2, Easing::cubicIn), delays[i]));
    }
  }
  return std::make_shared<framework::command::PlayTween>(Tweens::parallel(std::move(tweens)));
}

}  // namespace vesk::display::custom::sunglass::text
