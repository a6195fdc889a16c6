/*
 * Supplies the text tool's part of the lens screen flow and ties an input box to the text model.
 * Typing goes from the field to the model's value, and focus requests come back from the model or
 * the tutorial to the field. Leaving the field closes the box and strips characters that cannot be
 * printed, and compose() strips again before it draws the canvas. The box itself and its rules
 * come from the eyeglass text screen, which both tools share. listen() has to be called after
 * _input and _field are set.
 */
#include "app/casts/custom/sunglass/text/TextCast.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/casts/custom/normal/text/TextCast.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/sunglass/text/TextCanvasSprite.h"
#include "app/display/custom/sunglass/text/TextTool.h"
#include "app/display/tutorial/TextTutorial.h"
#include "app/framework/command/Func.h"
#include "app/events/CustomEvent.h"
#include "app/events/TextEvent.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/sunglass/SunglassTextModel.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/FocusEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::custom::sunglass::text {

using display::custom::sunglass::text::TextCanvasSprite;
using display::custom::sunglass::text::TextTool;
using models::custom::CustomModel;
using models::custom::sunglass::SunglassTextModel;
using EyeglassTextCast = casts::custom::normal::text::TextCast;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
std::shared_ptr<SunglassTextModel> model() { return Vesk::model().custom()->sunglassText(); }
}  // namespace

TextCast::TextCast() {
  _changeListener = runtime::events::makeListener([this](runtime::events::Event&) { model()->setValue(_field->text()); });
  _focusInListener = runtime::events::makeListener([this](runtime::events::Event&) { focusIn(); });
  _focusOutListener = runtime::events::makeListener([this](runtime::events::Event&) { focusOut(); });
  _closeListener = runtime::events::makeListener([this](runtime::events::Event&) { pressClose(); });
  _focusHandler = framework::models::makeHandler([this] { focusField(); });
  // Empties the field when the model is reset, so the box does not go on showing the old line. The
  // field is tested because it exists only after create().
  _resetHandler = framework::models::makeHandler([this] {
    if (_field) _field->setText("");
  });
  // Hides the box during the 3D view and shows it again in any other state.
  _stateHandler = framework::models::makeHandler([this] {
    if (_input) _input->setVisible(Vesk::model().custom()->state() != CustomModel::STATE_3D_VIEW);
  });
}

TextCast::~TextCast() { listen(false); }

// Cuts the model's value down to what halfWidthOnly() keeps and tells the customer when something
// was lost. "abcé" becomes "abc" with an alert and true; "abc" is left alone and gives false.
bool TextCast::stripToPrintable() {
  auto m = model();
  const std::string kept = EyeglassTextCast::halfWidthOnly(m->value());
  if (kept == m->value()) return false;
  m->setValue(kept);
  Vesk::model().alert(VeskStr::getStringById("005"), VeskStr::getStringById("006"));
  return true;
}

void TextCast::create() {
  LensToolCast::create();
  auto bar = tool();
  // The bar keeps the close callback, and this screen keeps the bar; a strong pointer here would
  // make a cycle that never frees either.
  std::weak_ptr<TextCast> weak = sharedAs<TextCast>();
  bar->onReflesh = [] { TextCanvasSprite::getInstance()->reset(); };
  bar->onClose = [weak] {
    if (auto self = weak.lock()) self->close();
  };
  _input = EyeglassTextCast::makeInputBox();
  _field = _input->childAs<runtime::text::TextField>("_textContainer/_textField");
  listen(true);
}

void TextCast::listen(bool on) {
  // This return also protects the destructor: if create() never ran, _input is null and must not
  // be reached below.
  if (on == _listening) return;
  _listening = on;
  auto custom = Vesk::model().custom();
  auto m = model();
  // The tutorial model can be null, so it is tested before use. It sends the same focus event as
  // the text model, and both lead to focusField().
  auto& tutorialBus = Vesk::model().tutorial();
  auto closeButton = _input->child("_closeButton");
  if (on) {
    custom->add(events::CustomEvent::UPDATE_STATE, _stateHandler);
    m->add(events::TextEvent::FOCUS, _focusHandler);
    m->add(SunglassTextModel::RESET, _resetHandler);
    if (tutorialBus) tutorialBus->add(events::TextEvent::FOCUS, _focusHandler);
    _field->addEventListener(runtime::events::Event::CHANGE, _changeListener);
    _field->addEventListener(runtime::text::FocusEvent::FOCUS_IN, _focusInListener);
    _field->addEventListener(runtime::text::FocusEvent::FOCUS_OUT, _focusOutListener);
    closeButton->addEventListener(runtime::events::MouseEvent::CLICK, _closeListener);
  } else {
    custom->remove(events::CustomEvent::UPDATE_STATE, _stateHandler);
    m->remove(events::TextEvent::FOCUS, _focusHandler);
    m->remove(SunglassTextModel::RESET, _resetHandler);
    if (tutorialBus) tutorialBus->remove(events::TextEvent::FOCUS, _focusHandler);
    _field->removeEventListener(runtime::events::Event::CHANGE, _changeListener);
    _field->removeEventListener(runtime::text::FocusEvent::FOCUS_IN, _focusInListener);
    _field->removeEventListener(runtime::text::FocusEvent::FOCUS_OUT, _focusOutListener);
    closeButton->removeEventListener(runtime::events::MouseEvent::CLICK, _closeListener);
  }
}

void TextCast::destroy() {
  // Runs before the base class drops the bar, while the box and its field are still held for the
  // removals.
  listen(false);
  LensToolCast::destroy();
}

void TextCast::focusField() { EyeglassTextCast::focusInputField(_field); }

void TextCast::focusIn() {
  // The model is told first, so its listeners hear of the focus before the box starts to open.
  model()->dispatch(SunglassTextModel::FOCUS_IN);
  EyeglassTextCast::openInputBox(_input);
}

void TextCast::focusOut() {
  model()->dispatch(SunglassTextModel::FOCUS_OUT);
  // Checked when typing ends and not on each change, so the alert does not break into the typing.
  stripToPrintable();
  // A button turned to -180 marks the box as closed; pressClose() reads this angle back.
  Tweens::to(_input->child("_closeButton"), {{"rotation", -180}}, 0.4, Easing::backOut)->play();
  Tweens::to(_input->child("_textContainer"), {{"scale", 0.8}, {"alpha", 0}}, 0.4, Easing::backOut)->play();
}

void TextCast::pressClose() {
  media::VeskSound::clcikLow();
  // One button opens and closes, and its angle tells which. At -180 the box counts as closed and
  // focus is asked for; at 0 the field gives up its focus, which leads to focusOut(). Halfway
  // through a turn, -90 is the dividing line: -120 still counts as closed.
  if (_input->child("_closeButton")->rotation() < -90) model()->focus();
  else if (_field->hasFocus()) _field->setFocus(false);
}

void TextCast::compose() {
  // Finish, close or the preview may come before the field has lost its focus, so the value is
  // checked here too. If focusOut() has already cleaned it, nothing changes and no second alert
  // appears.
  stripToPrintable();
  auto custom = Vesk::model().custom();
  auto c = TextCanvasSprite::getInstance();
  c->hidePadding();
  // The canvas uses one filter for the print and another for the screen. The view filter and the
  // padding are put back after the draw, because the same sprite stays on show when this was only
  // a preview.
  c->setFilterForDraw();
  custom->drawBitmapData(*c, custom->contentToOutputScale());
  c->setFilterForView();
  c->showPadding();
}

// Commits the text as finish does, but returns to the previous scene instead of the part index.
// The canvas is reset after the commit, since compose() draws from it.
void TextCast::close() {
  compose();
  Vesk::model().custom()->drawEditDataToFixData();
  TextCanvasSprite::getInstance()->reset();
  Vesk::manager()->gotoHistoryBack();
}

std::shared_ptr<TextTool> TextCast::tool() const { return std::dynamic_pointer_cast<TextTool>(bar()); }

std::shared_ptr<core::display::DisposableSprite> TextCast::makeBar() { return std::make_shared<TextTool>(); }

framework::command::CommandPtr TextCast::hideBar() { return tool()->getHideTween(); }

std::shared_ptr<runtime::display::DisplayObject> TextCast::canvas() { return TextCanvasSprite::getInstance(); }

bool TextCast::okBlocked() const { return Vesk::model().collaboration()->isTouching; }

void TextCast::afterCommit() { TextCanvasSprite::getInstance()->reset(); }

framework::command::CommandPtr TextCast::atAddedCommand() {
  // The box is added after the base list has placed the bar, so it lies above it.
  auto list = std::make_shared<framework::command::list::SerialList>(
      LensToolCast::atAddedCommand(),
      std::make_shared<framework::command::AddChild>(Vesk::customUserInterfaceContainer(), _input));
  // Read only: this tool never starts the text tutorial itself.
  if (display::tutorial::TextTutorial().completed()) {
    // Focus is the last step because the field has to be on the stage to take it. The weak pointer
    // lets the step do nothing if the screen has gone by then.
    std::weak_ptr<TextCast> weak = sharedAs<TextCast>();
    list->addCommands(std::make_shared<framework::command::Func>([weak] {
      if (auto self = weak.lock()) self->focusField();
    }));
  }
  return list;
}

framework::command::CommandPtr TextCast::atRemovedCommand() {
  // The box goes last, after the bar and canvas; the step is null when create() never made a box.
  return std::make_shared<framework::command::list::SerialList>(
      LensToolCast::atRemovedCommand(), _input ? std::make_shared<framework::command::RemoveChild>(_input) : nullptr);
}

}  // namespace vesk::casts::custom::sunglass::text
