/*
 * Ties an input box to the text model and draws the text canvas into the print. Each change in the
 * field is written to the model; gaining focus opens the box, and losing it closes the box and
 * strips characters that are not allowed. Focus can be requested by the model, the tutorial bus or
 * the close button. listen() needs the box and field, so create() builds them first, and destroy()
 * or the destructor takes the listeners off.
 */
#include "app/casts/custom/normal/text/TextCast.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/display/custom/normal/text/TextCanvasSprite.h"
#include "app/display/custom/normal/text/TextTool.h"
#include "app/display/tutorial/TextTutorial.h"
#include "app/events/CustomEvent.h"
#include "app/events/TextEvent.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/TextModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/FocusEvent.h"
#include "runtime/text/TextInputRouter.h"
#include "runtime/text/Utf8.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::custom::normal::text {

using display::custom::normal::text::TextCanvasSprite;
using display::custom::normal::text::TextTool;
using framework::command::Func;
using models::custom::CustomModel;
using models::custom::normal::TextModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
// Looked up on each call instead of being stored, so it follows the current custom model.
std::shared_ptr<TextModel> model() { return Vesk::model().custom()->text(); }
}  // namespace

std::string TextCast::halfWidthOnly(const std::string& utf8) {
  std::u32string kept;
  // Works on whole code points, so a multi-byte character is dropped entire: "aあb" becomes "ab".
  // The range leaves out NUL, DEL and everything from U+0080 up, which includes half-width
  // katakana; control characters such as a line feed stay.
  for (char32_t c : runtime::text::Utf8::decode(utf8))
    if (c >= 0x01 && c <= 0x7E) kept.push_back(c);
  return runtime::text::Utf8::encode(kept);
}

TextCast::TextCast() {
  _changeListener = runtime::events::makeListener([this](runtime::events::Event&) { model()->setValue(_field->text()); });
  _focusInListener = runtime::events::makeListener([this](runtime::events::Event&) { focusIn(); });
  _focusOutListener = runtime::events::makeListener([this](runtime::events::Event&) { focusOut(); });
  _closeListener = runtime::events::makeListener([this](runtime::events::Event&) { pressClose(); });
  _focusHandler = framework::models::makeHandler([this] { focusField(); });
  _stateHandler = framework::models::makeHandler([this] { onState(); });
}

TextCast::~TextCast() { listen(false); }

void TextCast::create() {
  ObjectToolCast::create();
  auto tutorial = std::make_shared<display::tutorial::TextTutorial>();
  // Read before the tutorial is put on the stage, so it tells whether the tutorial was already
  // completed on entry. atAddedCommand() uses it to decide whether to focus the field at once.
  _tutorialCompleted = tutorial->completed();
  tutorial->appendToStage();

  _tool = std::make_shared<TextTool>();
  _tool->setPosition(static_cast<double>(static_cast<int>(Vesk::stageWidth()) >> 1), Vesk::stageHeight() - 75);

  _input = makeInputBox();
  _field = _input->childAs<runtime::text::TextField>("_textContainer/_textField");
  // The box holds the kept text, so typing after a return from the effect menu edits it.
  _field->setText(model()->value());
  // Equal start and end give a caret without a selection, placed after the last character. Text
  // and caret are set before listen(true), so the change listener does not run for them.
  _field->setSelection(_field->length(), _field->length());
  listen(true);
  // The listener hears only later state changes, so the present state is applied once by hand.
  onState();
}

void TextCast::listen(bool on) {
  // Keeps add and remove in pairs. It also returns before _input is used, which matters when the
  // destructor runs on a cast whose create() was never called.
  if (on == _listening) return;
  _listening = on;
  auto custom = Vesk::model().custom();
  auto m = model();
  auto& tutorialBus = Vesk::model().tutorial();
  auto close = _input->child("_closeButton");
  if (on) {
    custom->add(events::CustomEvent::UPDATE_STATE, _stateHandler);
    m->add(events::TextEvent::FOCUS, _focusHandler);
    // The tutorial bus may be absent, so it is checked on both the add and the remove side.
    if (tutorialBus) tutorialBus->add(events::TextEvent::FOCUS, _focusHandler);
    _field->addEventListener(runtime::events::Event::CHANGE, _changeListener);
    _field->addEventListener(runtime::text::FocusEvent::FOCUS_IN, _focusInListener);
    _field->addEventListener(runtime::text::FocusEvent::FOCUS_OUT, _focusOutListener);
    close->addEventListener(runtime::events::MouseEvent::CLICK, _closeListener);
  } else {
    custom->remove(events::CustomEvent::UPDATE_STATE, _stateHandler);
    m->remove(events::TextEvent::FOCUS, _focusHandler);
    if (tutorialBus) tutorialBus->remove(events::TextEvent::FOCUS, _focusHandler);
    _field->removeEventListener(runtime::events::Event::CHANGE, _changeListener);
    _field->removeEventListener(runtime::text::FocusEvent::FOCUS_IN, _focusInListener);
    _field->removeEventListener(runtime::text::FocusEvent::FOCUS_OUT, _focusOutListener);
    close->removeEventListener(runtime::events::MouseEvent::CLICK, _closeListener);
  }
}

void TextCast::destroy() {
  listen(false);
  ObjectToolCast::destroy();
}

// Builds the box in its closed pose: button at -180 degrees, text container at scale 0.8 and alpha
// 0. focusOut() tweens back to these same values and pressClose() reads the rotation, so the three
// must be changed together.
runtime::artwork::ArtworkClipPtr TextCast::makeInputBox() {
  auto input = runtime::artwork::ArtworkLibrary::instance().create("TextInputAsset");
  input->setPosition(INPUT_X, INPUT_Y);
  input->child("_closeButton")->setRotation(-180);
  auto container = input->child("_textContainer");
  container->setMouseEnabled(false);
  container->setScale(0.8);
  container->setAlpha(0);
  auto field = input->childAs<runtime::text::TextField>("_textContainer/_textField");
  field->setType(runtime::text::TextField::Type::Input);
  field->setAutoSize(runtime::text::TextField::AutoSize::None);
  field->setWidth(740);
  field->setHeight(64);
  field->setRestrict(RESTRICT);
  field->setMaxChars(MAX_CHARS);
  field->setNeedsSoftKeyboard(true);
  return input;
}

void TextCast::focusInputField(const runtime::text::TextFieldPtr& field) {
  // A field that is null or not yet on the stage is ignored, so a focus request that comes too
  // early does nothing.
  if (!field || !field->stage()) return;
  field->setFocus(true);
  runtime::text::TextInputRouter::requestSoftKeyboard(true);
}

void TextCast::openInputBox(const runtime::artwork::ArtworkClipPtr& input) {
  Tweens::to(input->child("_closeButton"), {{"scale", 1}, {"rotation", 0}}, 0.6, Easing::backOut)->play();
  auto container = input->child("_textContainer");
  Tweens::to(container, {{"scale", 1}}, 0.6, Easing::backOut)->play();
  Tweens::to(container, {{"alpha", 1}}, 0.4, Easing::cubicOut)->play();
}

void TextCast::focusField() { focusInputField(_field); }

void TextCast::focusIn() {
  model()->dispatch(TextModel::FOCUS_IN);
  openInputBox(_input);
}

void TextCast::focusOut() {
  auto m = model();
  m->dispatch(TextModel::FOCUS_OUT);
  // Filtering waits until focus is lost instead of running on each change. The alert appears only
  // if something was removed: "ab" passes silently, "aあ" is cut to "a" and reported.
  const std::string kept = halfWidthOnly(m->value());
  if (kept != m->value()) {
    m->setValue(kept);
    Vesk::model().alert(VeskStr::getStringById("005"), VeskStr::getStringById("006"));
  }
  Tweens::to(_input->child("_closeButton"), {{"scale", 1}, {"rotation", -180}}, 0.4, Easing::backOut)->play();
  auto container = _input->child("_textContainer");
  Tweens::to(container, {{"scale", 0.8}, {"alpha", 0}}, 0.4, Easing::backOut)->play();
}

void TextCast::pressClose() {
  media::VeskSound::clcikLow();
  // The rotation doubles as the open or closed flag: closed rests at -180 and open at 0. During a
  // tween the halfway point decides, so a press at -120 asks for focus and one at -60 gives it up.
  if (_input->child("_closeButton")->rotation() < -90) model()->focus();
  else if (_field->hasFocus()) _field->setFocus(false);
}

void TextCast::onState() {
  // The box is hidden only in the 3D view state; before create() has made one there is nothing to
  // do.
  if (_input) _input->setVisible(Vesk::model().custom()->state() != CustomModel::STATE_3D_VIEW);
}

void TextCast::compose() {
  auto canvas = TextCanvasSprite::getInstance();
  auto custom = Vesk::model().custom();
  // The padding must be off while the text is drawn, or it would become part of the print.
  canvas->hidePadding();
  custom->drawBitmapDataForText(*canvas, custom->contentToOutputScale());
  canvas->showPadding();
}

void TextCast::clearTool() { model()->clear(); }

framework::command::CommandPtr TextCast::atAddedCommand() {
  auto ui = Vesk::customUserInterfaceContainer();
  auto canvas = TextCanvasSprite::getInstance();
  // These steps start together, unlike the serial list of the photo screen, so the box does not
  // wait for the base class's steps to finish.
  auto list = std::make_shared<framework::command::list::ParallelList>(
      ObjectToolCast::atAddedCommand(), std::make_shared<Func>([canvas] { Vesk::customContainer()->addChildAt(canvas, 0); }),
      std::make_shared<framework::command::AddChild>(ui, _tool), std::make_shared<framework::command::AddChild>(ui, _input));
  // Listed after the step that adds the box, since focusInputField() ignores a field that is off
  // the stage. With an unfinished tutorial the keyboard stays closed until focus is requested.
  if (_tutorialCompleted) list->addCommands(std::make_shared<Func>([this] { focusField(); }));
  return list;
}

framework::command::CommandPtr TextCast::atRemovedCommand() {
  auto list = leavingSteps();
  // The box and tool go right after the inherited leaving steps, without a hide tween.
  list->addCommands(std::make_shared<framework::command::RemoveChild>(_input),
                    std::make_shared<framework::command::RemoveChild>(_tool), ObjectToolCast::atRemovedCommand());
  return list;
}

}  // namespace vesk::casts::custom::normal::text
