/*
 * Shows the texture tool's two buttons, one for the texture and one for the colour set, and opens
 * the matching sheet on a tap. Choices flow one way: a sheet's callback writes to the texture
 * model, and the tool redraws from that model in showState when PATTERN_UPDATE arrives. The tool
 * also hides when the 3D view starts to show and returns once that view has finished hiding. init
 * must run before the button accessors are used, as they look inside _asset.
 */
#include "app/display/custom/normal/pattern/PatternTool.h"

#include "app/Vesk.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/normal/pattern/ColorPatternPanel.h"
#include "app/display/custom/normal/pattern/TexturePanel.h"
#include "app/display/tutorial/PatternTutorial2.h"
#include "app/events/PatternEvent.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/PlayTween.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/TextureModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::pattern {

using models::custom::normal::TextureModel;
using runtime::events::MouseEvent;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
// Looked up on each call and not kept, so the tool reads the texture model that is current at that
// moment.
std::shared_ptr<TextureModel> texture() { return Vesk::model().custom()->texture(); }
// A pressed button snaps to this share of its size and springs back.
constexpr double PRESSED = 0.6;
}  // namespace

PatternTool::PatternTool() {
  // Made once and kept, because listen must remove the same handler objects it added. They capture
  // a bare this, so they may not stay registered after the tool is gone.
  _updateHandler = framework::models::makeHandler([this] { showState(); });
  _hideHandler = framework::models::makeHandler([this] { setVisible(false); });
  _showHandler = framework::models::makeHandler([this] { setVisible(true); });
}

// Covers a tool that is destroyed without dispose having run.
PatternTool::~PatternTool() { listen(false); }

std::shared_ptr<runtime::display::DisplayObject> PatternTool::textureButton() const { return _asset->child("_texture"); }
std::shared_ptr<runtime::display::DisplayObject> PatternTool::disc() const { return _asset->child("_pattern"); }

void PatternTool::init() {
  _asset = runtime::artwork::ArtworkLibrary::instance().create("PatternToolAsset");
  addChild(_asset);
  _textureIcon = runtime::artwork::ArtworkLibrary::instance().create("TextureIconAsset");
  // Taps have to reach the button beneath the icon, where the click listener sits.
  _textureIcon->setMouseEnabled(false);
  // The icons' drawings reach past their disc; the clip keeps them, and their bounds, to the button.
  _textureIcon->setClipRect(runtime::geom::Rectangle(-TEXTURE_SIZE / 2, -TEXTURE_SIZE / 2, TEXTURE_SIZE, TEXTURE_SIZE));
  if (auto button = std::dynamic_pointer_cast<runtime::display::DisplayObjectContainer>(textureButton()))
    button->addChild(_textureIcon);
  _asset->child("_pattern/_rotate_icon")->setVisible(false);
  _textureListener = runtime::events::makeListener([this](runtime::events::Event&) { pressTexture(); });
  _discListener = runtime::events::makeListener([this](runtime::events::Event&) { pressDisc(); });
  textureButton()->addEventListener(MouseEvent::CLICK, _textureListener);
  disc()->addEventListener(MouseEvent::CLICK, _discListener);
  listen(true);
  // Draws the current choice before the buttons grow in, as no update event need have been sent
  // yet.
  showState();
  textureButton()->setScale(0);
  disc()->setScale(0);
  Tweens::to(textureButton(), {{"scale", 1}}, 0.4, Easing::expoOut)->play();
  // Starts 0.2 seconds after the texture button, so the entrance ends at 0.6 seconds.
  Tweens::delay(Tweens::to(disc(), {{"scale", 1}}, 0.4, Easing::expoOut), 0.2)->play();
}

void PatternTool::listen(bool on) {
  // Old registrations go first, so calling listen(true) twice does not register a handler twice.
  // The weak pointers name the models that were really listened to, which may differ from the
  // current ones; an expired one has nothing left to remove.
  if (auto texture = _listenedTexture.lock()) texture->remove(events::PatternEvent::PATTERN_UPDATE, _updateHandler);
  if (auto view3d = _listenedView3d.lock()) {
    view3d->remove(events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
    view3d->remove(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
  }
  _listenedTexture.reset();
  _listenedView3d.reset();
  if (!on) return;
  auto custom = Vesk::model().custom();
  custom->texture()->add(events::PatternEvent::PATTERN_UPDATE, _updateHandler);
  custom->view3d()->add(events::View3dEvent::SHOW_ANIMATION_START, _hideHandler);
  custom->view3d()->add(events::View3dEvent::HIDE_ANIMATION_COMPLETE, _showHandler);
  _listenedTexture = custom->texture();
  _listenedView3d = custom->view3d();
}

void PatternTool::dispose() {
  listen(false);
  // Without init there is no artwork and there are no button listeners to take down.
  if (_asset) {
    textureButton()->removeEventListener(MouseEvent::CLICK, _textureListener);
    disc()->removeEventListener(MouseEvent::CLICK, _discListener);
    _asset->removeFromParent();
  }
}

void PatternTool::showState() {
  auto t = texture();
  // The turn is shown by moving the colours between the four layers; the disc itself is not
  // rotated here, unlike in the sheet.
  const auto colors = TextureModel::movedColors(t->colorPattern(), t->angle());
  // White is tinted too, because the same disc is redrawn for each choice: a skipped layer would
  // keep the colour of the previous set.
  for (int k = 0; k < 4; ++k) _asset->child("_pattern/_color" + std::to_string(k))->setTint(colors[k], 1);
  _textureIcon->gotoAndStop(t->texturePattern());
}

void PatternTool::pressTexture() {
  media::VeskSound::clcikLow();
  auto button = textureButton();
  // Set outright, so a quick second tap starts again from the pressed size.
  button->setScale(PRESSED);
  Tweens::to(button, {{"scale", 1}}, 0.8, Easing::elasticOut)->play();
  open();
}

void PatternTool::pressDisc() {
  media::VeskSound::clcikLow();
  auto button = disc();
  button->setScale(PRESSED);
  Tweens::to(button, {{"scale", 1}}, 0.8, Easing::elasticOut)->play();
  // Goes on the stage before the sheet is opened: the sheet subscribes to the tutorial model only
  // if it finds one when it prepares itself.
  std::make_shared<tutorial::PatternTutorial2>()->appendToStage();
  openColors();
}

void PatternTool::open() {
  auto t = texture();
  auto sheet = std::make_shared<TexturePanel>(
      [](const std::string& name, double scrollY) {
        auto model = Vesk::model().custom()->texture();
        model->setTexturePattern(name);
        model->texturePatternScrollY = scrollY;
      },
      t->texturePattern(), t->texturePatternScrollY);
  Vesk::customUserInterfaceContainer()->addChild(sheet);
}

void PatternTool::openColors() {
  auto t = texture();
  // The sheet starts from the model's set, count and scroll position and reports all three with
  // each tap. Opened at count 1, two taps on the chosen disc store 3, and the next opening shows
  // that disc at rest at 270 degrees.
  auto sheet = std::make_shared<ColorPatternPanel>(
      [](const std::string& set, std::uint32_t angle, double scrollY) {
        auto model = Vesk::model().custom()->texture();
        model->setColorPattern(set);
        model->setAngle(angle);
        model->colorPatternScrollY = scrollY;
      },
      t->colorPattern(), t->angle(), t->colorPatternScrollY);
  Vesk::customUserInterfaceContainer()->addChild(sheet);
}

// Returns null before init, so callers have to allow for that. The command is only built here, not
// started; once played, the texture button shrinks first and the disc follows 0.1 seconds later,
// 0.3 seconds in all.
framework::command::CommandPtr PatternTool::getHideTween() {
  if (!_asset) return nullptr;
  return std::make_shared<framework::command::PlayTween>(
      Tweens::parallel({Tweens::to(textureButton(), {{"scale", 0}}, 0.2, Easing::cubicIn),
                        Tweens::delay(Tweens::to(disc(), {{"scale", 0}}, 0.2, Easing::cubicIn), 0.1)}));
}

}  // namespace vesk::display::custom::normal::pattern
