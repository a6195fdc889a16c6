/*
 * Shows one shared alert with either a single button or a yes/no pair, and reports the choice
 * after it has closed. The two show methods store callbacks and texts, then open() raises the
 * alert flag, lays out the panel from the measured texts and plays the entrance. A click locks the
 * buttons, picks the callback and starts close(); closed() then leaves the stage, lowers the flag
 * and calls the callback last. Since the same object serves every alert, each opening has to
 * overwrite what the one before left behind. Listeners on the stage are added while needed and
 * taken off again through weak pointers.
 */
#include "app/display/VeskAlert.h"

#include <algorithm>
#include <cmath>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/events/VeskEvent.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display {

using runtime::display::Shape;
using runtime::display::Sprite;
using runtime::text::TextField;
using runtime::text::TextFormat;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {

std::shared_ptr<VeskAlert>& instance() {
  static std::shared_ptr<VeskAlert> alert;
  return alert;
}

// The width is fixed and the text wraps, so auto-sizing makes the height follow the text; layout()
// relies on that height. The field ignores mouse and touch, leaving taps to the button areas.
std::shared_ptr<TextField> makeField(double size, bool bold, double width) {
  auto field = std::make_shared<TextField>();
  TextFormat format;
  format.size = size;
  format.color = 0xFFFFFF;
  format.align = runtime::text::TextAlign::Center;
  field->setDefaultTextFormat(format);
  if (bold)
    Vesk::setBoldDeviceText(*field);
  else
    Vesk::setDeviceText(*field);
  field->setWordWrap(true);
  field->setMultiline(true);
  field->setWidth(width);
  field->setAutoSize(TextField::AutoSize::Left);
  field->setSelectable(false);
  field->setMouseEnabled(false);
  field->setTouchable(false);
  return field;
}

// The touch target of a button and its pressed look in one: layout() fills it with thin black, and
// alpha 1 darkens what lies beneath. At alpha 0 it shows nothing.
std::shared_ptr<Sprite> makeArea() {
  auto area = std::make_shared<Sprite>();
  area->setBlendMode(runtime::bitmap::BlendMode::Multiply);
  area->setAlpha(0);
  return area;
}

double bottom(const TextField& field) { return field.y() + field.fieldHeight(); }

}  // namespace

std::shared_ptr<VeskAlert> VeskAlert::getInstance() {
  auto& alert = instance();
  if (!alert) alert = std::make_shared<VeskAlert>();
  return alert;
}

// Nothing is called back here. The animation and the stage listeners capture the alert by plain
// pointer, so they are stopped and removed before it is dropped.
void VeskAlert::resetInstance() {
  auto& alert = instance();
  if (!alert) return;
  alert->stopAnimation();
  alert->releaseAll();
  alert->keepOnTop(false);
  alert->removeFromParent();
  alert.reset();
}

VeskAlert::VeskAlert()
    : _dim(std::make_shared<Shape>()),
      _container(std::make_shared<Sprite>()),
      _panel(std::make_shared<Sprite>()),
      _mask(std::make_shared<Shape>()),
      _title(makeField(56, true, PANEL_WIDTH - 2 * PADDING)),
      _message(makeField(45, false, PANEL_WIDTH - 2 * PADDING)),
      _label(makeField(50, true, PANEL_WIDTH - 2 * PADDING)),
      _positiveLabel(makeField(50, true, PANEL_WIDTH / 2)),
      _negativeLabel(makeField(50, true, PANEL_WIDTH / 2)),
      _separator(std::make_shared<Shape>()),
      _divider(std::make_shared<Shape>()),
      _singleArea(makeArea()),
      _positiveArea(makeArea()),
      _negativeArea(makeArea()) {
  addChild(_dim);
  addChild(_container);
  _container->addChild(_panel);
  _panel->setMask(_mask);
  _title->setPosition(PADDING, PADDING);
  _message->setX(PADDING);
  _label->setX(PADDING);
  _positiveLabel->setX(0);
  _negativeLabel->setX(PANEL_WIDTH / 2);
  // Order is depth: the button areas come last and so lie above the labels they darken.
  for (const auto& child : std::vector<runtime::display::DisplayObjectPtr>{
           _title, _message, _label, _positiveLabel, _negativeLabel, _separator, _divider, _singleArea,
           _positiveArea, _negativeArea})
    _panel->addChild(child);

  // One listener serves all three areas; currentTarget tells which one was hit.
  _pressListener = runtime::events::makeListener([this](runtime::events::Event& e) {
    press(dynamic_cast<Sprite*>(e.currentTarget()));
  });
  _clickListener = runtime::events::makeListener([this](runtime::events::Event& e) {
    click(dynamic_cast<Sprite*>(e.currentTarget()));
  });
  _releaseListener = runtime::events::makeListener([this](runtime::events::Event&) { releaseAll(); });
  _addedListener = runtime::events::makeListener([this](runtime::events::Event& e) {
    auto stage = _topStage.lock();
    auto* added = dynamic_cast<runtime::display::DisplayObject*>(e.target());
    // The event also arrives for objects added deeper down, and for the alert itself. Just a new
    // direct child of the stage can cover the alert, and the alert must be a direct child too for
    // the index change to be valid.
    if (!stage || !added || added == this || added->parent() != stage.get() || parent() != stage.get()) return;
    stage->setChildIndex(this, stage->numChildren() - 1);
  });
  for (const auto& area : {_singleArea, _positiveArea, _negativeArea}) {
    area->addEventListener(runtime::events::MouseEvent::MOUSE_DOWN, _pressListener);
    area->addEventListener(runtime::events::MouseEvent::CLICK, _clickListener);
  }
}

void VeskAlert::showAlert(const std::string& title, const std::string& message, const std::string& buttonLabel,
                          Callback positiveCallback) {
  _positiveCallback = std::move(positiveCallback);
  // Clears what an earlier yes/no alert may have left; the single button uses the positive
  // callback.
  _negativeCallback = nullptr;
  _title->setText(title);
  _message->setText(message);
  _label->setText(buttonLabel);
  open(false);
}

void VeskAlert::showYesNoAlert(const std::string& title, const std::string& message,
                               const std::string& positiveButtonLabel, const std::string& negativeButtonLabel,
                               Callback positiveCallback, Callback negativeCallback) {
  _positiveCallback = std::move(positiveCallback);
  _negativeCallback = std::move(negativeCallback);
  _title->setText(title);
  _message->setText(message);
  // An empty label falls back to a text from the string table; the other button does the same with
  // its own id.
  _positiveLabel->setText(positiveButtonLabel.empty() ? VeskStr::getStringById("012") : positiveButtonLabel);
  _negativeLabel->setText(negativeButtonLabel.empty() ? VeskStr::getStringById("013") : negativeButtonLabel);
  open(true);
}

// The texts must be set before this call, because layout() measures them. Without a stage it
// throws before the alert flag is raised, though the callbacks and texts are already replaced.
void VeskAlert::open(bool yesNo) {
  auto stage = Vesk::stage();
  if (!stage) throw std::logic_error("VeskAlert: no overlay stage");
  auto& model = Vesk::model();
  // Raised before the events go out, so that their listeners read the new state.
  model.isAlertShowing = true;
  model.dispatch(events::VeskEvent::UPDATE_TOUCH_ENABLED);
  model.dispatch(events::VeskEvent::SHOW_ALERT);

  _yesNo = yesNo;
  _panel->setMouseChildren(true);
  layout(yesNo);
  drawDim();

  // If the previous alert is still closing, this keeps its closed() from taking the new one off
  // the stage.
  stopAnimation();
  const double s = Vesk::contentScale();
  _x0 = std::floor((stage->stageWidth() - PANEL_WIDTH * s) / 2);
  // Needs the height that layout() has just worked out. A panel 800 high at scale 0.5 on a stage
  // 1000 high gives floor((1000 - 400) / 2) = 300. Both origins are kept for close().
  _y0 = std::floor((stage->stageHeight() - _panelHeight * s) / 2);
  _container->setScale(0.6);
  // The buttons stay dead during the entrance, so a tap meant for what was there before cannot
  // answer the alert. The last step of the animation wakes them.
  _panel->setMouseChildren(false);

  const double w = PANEL_WIDTH * 0.6;
  const double h = _panelHeight * 0.6;
  _dim->setAlpha(0);
  setTextsAlpha(0);
  _container->setPosition(_x0 + 0.2 * w * s, _y0 + 0.2 * h * s);
  _container->setScale(0.6 * s);
  _container->setAlpha(0);

  std::vector<runtime::tween::TweenPtr> texts;
  for (const auto& field : {_title, _message, _label, _positiveLabel, _negativeLabel})
    texts.push_back(Tweens::to(field, {{"alpha", 1}}, 0.1));
  // The panel arrives within 0.2 seconds and the texts fade in from 0.2 to 0.3, after which the
  // buttons work.
  _animation = Tweens::serial({
      Tweens::parallel({
          Tweens::to(_dim, {{"alpha", 1}}, 0.1),
          Tweens::delay(Tweens::parallel(texts), 0.2),
          Tweens::to(_container, {{"x", _x0}, {"y", _y0}, {"scaleX", s}, {"scaleY", s}}, 0.2, Easing::cubicOut),
          Tweens::to(_container, {{"alpha", 1}}, 0.1),
      }),
      Tweens::func([this] { _panel->setMouseChildren(true); }),
  });
  _animation->play();
  stage->addChild(sharedAs<VeskAlert>());
  keepOnTop(true);
}

// Stacks the parts from the top down by measured height, then redraws the shapes for the resulting
// size. With the message ending at 300 and a label 60 high, the label stands at 400 and the panel
// is 400 + 60 + 40 = 500 high. Both button sets are switched here, as the last alert may have used
// the other one.
void VeskAlert::layout(bool yesNo) {
  _message->setY(bottom(*_title) + SPACE);
  const double messageBottom = bottom(*_message);
  _separatorY = messageBottom + PADDING;
  const double labelY = messageBottom + 100;
  double labelHeight;
  _label->setVisible(!yesNo);
  _positiveLabel->setVisible(yesNo);
  _negativeLabel->setVisible(yesNo);
  _divider->setVisible(yesNo);
  _singleArea->setVisible(!yesNo);
  _positiveArea->setVisible(yesNo);
  _negativeArea->setVisible(yesNo);
  if (yesNo) {
    _positiveLabel->setY(labelY);
    _negativeLabel->setY(labelY);
    // The labels may wrap to different heights; the taller one decides.
    labelHeight = std::max(_positiveLabel->fieldHeight(), _negativeLabel->fieldHeight());
  } else {
    _label->setY(labelY);
    labelHeight = _label->fieldHeight();
  }
  _panelHeight = labelY + labelHeight + 40;
  const double P = _panelHeight;
  const double L = _separatorY;

  auto& g = _panel->graphics();
  // Without clearing, the background of an earlier, taller alert would still show.
  g.clear();
  g.beginFill(Vesk::BASE_COLOR);
  g.drawRoundRect(0, 0, PANEL_WIDTH, P, 24);
  g.endFill();

  auto& m = _mask->graphics();
  m.clear();
  m.beginFill(0x000000);
  // Same outline as the background. It cuts the square button areas at the panel's rounded
  // corners.
  m.drawRoundRect(0, 0, PANEL_WIDTH, P, 24);
  m.endFill();

  auto& sep = _separator->graphics();
  sep.clear();
  sep.beginFill(0xFFFFFF, 0.5);
  sep.drawRect(0, L, PANEL_WIDTH, 3);
  sep.endFill();

  auto& div = _divider->graphics();
  div.clear();
  div.beginFill(0xFFFFFF, 0.5);
  // Starts below the separator, which is 3 high, and reaches the panel's end: with the separator
  // at 340 and a height of 500 it runs from 343 for 157.
  div.drawRect(454, L + 3, 3, P - (L + 3));
  div.endFill();

  const auto drawArea = [&](Sprite& area, double x, double width) {
    auto& a = area.graphics();
    a.clear();
    a.beginFill(0x000000, 0.2);
    a.drawRect(x, L + 3, width, P - (L + 3));
    a.endFill();
    // A highlight left from the last press must not show on the new alert.
    area.setAlpha(0);
  };
  drawArea(*_singleArea, 0, PANEL_WIDTH);
  drawArea(*_positiveArea, 0, PANEL_WIDTH / 2);
  drawArea(*_negativeArea, PANEL_WIDTH / 2, PANEL_WIDTH / 2);
}

void VeskAlert::drawDim() {
  // The shape is drawn once and kept, with the stage size of the first opening. Later openings
  // just animate its alpha, which multiplies the fill's 0.7.
  if (_dimDrawn) return;
  auto stage = Vesk::stage();
  const double top = Vesk::statusBarHeight() * Vesk::contentScale();
  auto& g = _dim->graphics();
  g.beginFill(0x000000, 0.7);
  g.drawRect(0, top, stage->stageWidth(), stage->stageHeight() - top);
  g.endFill();
  _dimDrawn = true;
}

void VeskAlert::setTextsAlpha(double alpha) {
  for (const auto& field : {_title, _message, _label, _positiveLabel, _negativeLabel}) field->setAlpha(alpha);
}

void VeskAlert::stopAnimation() {
  if (_animation) _animation->stop();
  _animation.reset();
}

// Lights the button and nothing more; the answer waits for the click.
void VeskAlert::press(Sprite* area) {
  if (!area) return;
  area->setAlpha(1);
  if (auto stage = Vesk::stage()) {
    // A finger may slide off the button before it lifts, so the stage is asked for the release.
    // The stage is remembered so that releaseAll() removes the listener from the same one.
    stage->addEventListener(runtime::events::MouseEvent::MOUSE_UP, _releaseListener);
    _releaseStage = stage;
  }
}

// Clears all the areas, as the release does not say which was pressed. Without a press before it,
// there is no stage to detach from and the call is harmless.
void VeskAlert::releaseAll() {
  for (const auto& area : {_singleArea, _positiveArea, _negativeArea}) area->setAlpha(0);
  if (auto stage = _releaseStage.lock()) stage->removeEventListener(runtime::events::MouseEvent::MOUSE_UP, _releaseListener);
  _releaseStage.reset();
}

// A modal stays above whatever the overlay layer gains while it shows (a scene's artwork, a
// tutorial, the header's menu): what covers it would take the taps meant for its buttons.
void VeskAlert::keepOnTop(bool on) {
  // Detached first in either case, so opening again while shown moves the listener to the current
  // stage.
  if (auto old = _topStage.lock()) old->removeEventListener(runtime::events::Event::ADDED, _addedListener);
  _topStage.reset();
  if (!on) return;
  if (auto stage = Vesk::stage()) {
    stage->addEventListener(runtime::events::Event::ADDED, _addedListener);
    _topStage = stage;
  }
}

void VeskAlert::click(Sprite* area) {
  if (!area) return;
  // Further clicks are shut out, so one alert gives one answer.
  _panel->setMouseChildren(false);
  // Anything but the negative area counts as positive, the single button included. The callback is
  // kept aside and runs from closed(), not here; it may be empty.
  _chosen = area == _negativeArea.get() ? _negativeCallback : _positiveCallback;
  media::VeskSound::sineMiddium();
  close();
}

// The texts go first, the panel follows from 0.1 to 0.3 seconds, and the dimming ends last at 0.5.
// The callback therefore comes about half a second after the click.
void VeskAlert::close() {
  stopAnimation();
  const double s = Vesk::contentScale();
  const double W = PANEL_WIDTH * s;
  const double Hc = _panelHeight * s;
  std::vector<runtime::tween::TweenPtr> texts;
  for (const auto& field : {_title, _message, _label, _positiveLabel, _negativeLabel})
    texts.push_back(Tweens::to(field, {{"alpha", 0}}, 0.2));
  _animation = Tweens::serial({
      Tweens::parallel({
          Tweens::parallel(texts),
          Tweens::delay(Tweens::to(_container, {{"alpha", 0}}, 0.2), 0.1),
          Tweens::delay(Tweens::to(_container,
                                   {{"x", _x0 + 0.2 * W * s},
                                    {"y", _y0 + 0.2 * Hc * s},
                                    {"scaleX", 0.6 * s},
                                    {"scaleY", 0.6 * s}},
                                   0.2, Easing::cubicIn),
                        0.1),
          Tweens::delay(Tweens::to(_dim, {{"alpha", 0}}, 0.4), 0.1),
      }),
      Tweens::func([this] { closed(); }),
  });
  _animation->play();
}

// The order matters: an alert opened by the callback puts itself on the stage and raises the flag,
// and both would be undone if the removal and the reset came after it.
void VeskAlert::closed() {
  _container->setScale(Vesk::contentScale());
  keepOnTop(false);
  removeFromParent();
  auto& model = Vesk::model();
  model.isAlertShowing = false;
  model.dispatch(events::VeskEvent::UPDATE_TOUCH_ENABLED);
  model.dispatch(events::VeskEvent::HIDE_ALERT);
  // Taken first: the callback may open the next alert, which sets new callbacks.
  Callback callback = std::move(_chosen);
  // A moved-from std::function may still hold something, so it is emptied explicitly.
  _chosen = nullptr;
  if (callback) callback();
}

}  // namespace vesk::display
