/*
 * Builds a row of picture buttons that a finger drags sideways round an endless ring and that
 * comes to rest on a cell boundary. The scroll state is position: onTouch() adds the finger's
 * movement to it, snapTo() tweens it by its property name, and update() folds it into one lap and
 * copies it to x. A tap on a picture goes to onColor(), which builds the chosen frame and reports
 * it through onSelected. create() has to run before the add and remove commands are asked for,
 * since they work on what it made.
 */
#include "app/casts/title/HorizonSlideContainer.h"

#include <cmath>

#include "app/Vesk.h"
#include "app/assets/PngTitleAsset.h"
#include "app/display/menu/GlassSelectEffectCast.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::title {

using framework::command::AddChild;
using framework::command::RemoveChild;
using runtime::events::TouchEvent;
using runtime::events::TouchPhase;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
constexpr double WIDE_IMAGE = 422;
constexpr double RULE = 2;
constexpr double ROW_HEIGHT = 420;

// Drops the hyphens and counts pictures from one: code "KVA-22B-418" with index 0 gives
// "title_KVA22B418_1".
std::string pictureName(const std::string& code, std::size_t index) {
  std::string plain;
  for (char c : code)
    if (c != '-') plain += c;
  return "title_" + plain + "_" + std::to_string(index + 1);
}
}  // namespace

HorizonSlideContainer::HorizonSlideContainer(std::string code) : _code(std::move(code)) {
  // An unknown code turns into an empty list here and so ends in the same exception as a code with
  // a single colour.
  _colors = datas::custom::GlassesFrame::getColorCodeListById(_code).value_or(std::vector<std::string>{});
  if (_colors.size() < 2) throw std::invalid_argument("HorizonSlideContainer: no colours for " + _code);
  // The length of one lap, after which the same pictures come round again: five colours give 5 *
  // 844 = 4220.
  _maxX = static_cast<double>(_colors.size()) * SPACE;
  // On the row itself, so the raw pointer goes with it.
  _touchListener = runtime::events::listenerFor<TouchEvent>([this](TouchEvent& e) { onTouch(e); });
}

HorizonSlideContainer::~HorizonSlideContainer() = default;

// A drag longer than swipe moves on to the next boundary in its direction, while a shorter one
// settles on the nearest. At position -300 a long drag right gives 0 and a long drag left gives
// -844; a short drag gives 0 there, but -844 at position -500.
double HorizonSlideContainer::snapTarget(double position, double distance, double swipe) {
  if (distance > swipe) return std::floor(position / SPACE + 1) * SPACE;
  if (distance < -swipe) return std::floor(position / SPACE) * SPACE;
  return std::floor(position / SPACE + 0.5) * SPACE;
}

void HorizonSlideContainer::create() {
  _container = std::make_shared<runtime::display::Sprite>();
  const std::size_t n = _colors.size();
  for (int k = 0; k < CELLS; ++k) {
    // With five colours, cells 5 and 6 repeat colours 0 and 1, so the screen is still filled when
    // the row nears the end of a lap.
    const std::size_t index = static_cast<std::size_t>(k) % n;
    auto texture = assets::PngTitleAsset::getTextureByName(pictureName(_code, index));
    if (!texture) throw std::logic_error("HorizonSlideContainer: no title picture " + pictureName(_code, index));
    auto button = std::make_shared<framework::display::CastButton>(texture);
    // onColor() reads the colour index back out of this name, so the prefix must stay five
    // characters long. A repeated cell gets the same name as its original and selects the same
    // colour.
    button->setName("color" + std::to_string(index));
    button->setScale(IMAGE_SCALE);
    button->setScaleWhenDown(1);
    // The narrower pictures are moved in by 40 and down by 34 to sit in their cell. onColor()
    // takes the same amounts off again, so change both together.
    const bool wide = texture->width() == WIDE_IMAGE;
    button->setPosition(CELL_START + SPACE * k + 30 + (wide ? 40 : 0), 30 + (wide ? 34 : 0));
    // The raw pointer holds because destroy() clears this handler before it lets the buttons go.
    button->onTriggered = [this](framework::display::CastButton& b) { onColor(b); };
    _buttons.push_back(button);
  }
  // The rules move with the row: long enough for every place of the ring.
  const double length = CELL_START + SPACE * CELLS;
  _horizontalLine = std::make_shared<runtime::display::Quad>(length, RULE, Vesk::BASE_COLOR);
  _horizontalLine->setY(ROW_HEIGHT - RULE);
  addChild(_horizontalLine);
  // One rule more than there are cells, so the last cell is closed on its right side too.
  for (int j = 0; j <= CELLS; ++j) {
    auto line = std::make_shared<runtime::display::Quad>(RULE, ROW_HEIGHT, Vesk::BASE_COLOR);
    line->setX(CELL_START + 2 + SPACE * j - RULE / 2);
    addChild(line);
    _verticalLines.push_back(line);
  }
  // The touch listener sits on _container, beside the rules and not above them, so a rule that
  // took touches would swallow the start of a drag.
  for (const auto& line : _verticalLines) line->setTouchable(false);
  _horizontalLine->setTouchable(false);
  _container->addEventListener(TouchEvent::TOUCH, _touchListener);
}

framework::command::CommandPtr HorizonSlideContainer::atAddedCommand() {
  auto self = sharedAs<runtime::display::DisplayObjectContainer>();
  auto list = std::make_shared<framework::command::list::SerialList>();
  list->addCommands(std::make_shared<AddChild>(self, _container));
  for (const auto& b : _buttons) list->addCommands(std::make_shared<AddChild>(_container, b));
  return list;
}

framework::command::CommandPtr HorizonSlideContainer::atRemovedCommand() {
  auto list = std::make_shared<framework::command::list::SerialList>();
  for (const auto& b : _buttons) list->addCommands(std::make_shared<RemoveChild>(b));
  list->addCommands(std::make_shared<RemoveChild>(_container));
  return list;
}

void HorizonSlideContainer::destroy() {
  // A snap still running would go on setting the position of a row that is being taken down.
  if (_snap) _snap->stop();
  _snap.reset();
  if (_container) _container->removeEventListener(TouchEvent::TOUCH, _touchListener);
  for (auto& b : _buttons) b->onTriggered = nullptr;
  _buttons.clear();
  for (auto& line : _verticalLines) line->removeFromParent();
  _verticalLines.clear();
  onSelected = nullptr;
}

void HorizonSlideContainer::update() {
  // fmod keeps the sign of its first operand, so a positive position is first moved down one lap.
  // With a lap of 4220, 100 becomes -4120 and -4300 becomes -80. One subtraction is enough for
  // values up to one lap above zero.
  if (position > 0) position -= _maxX;
  position = std::fmod(position, _maxX);
  if (position == 0) position = 0;  // no negative zero
  setX(position);
}

void HorizonSlideContainer::setProperty(std::string_view name, double value) {
  if (name == "position") {
    // Tweens write the position through here, so a target outside the range is folded at each
    // step.
    position = value;
    update();
    return;
  }
  CastSprite::setProperty(name, value);
}

double HorizonSlideContainer::getProperty(std::string_view name) const {
  if (name == "position") return position;
  return CastSprite::getProperty(name);
}

double HorizonSlideContainer::parentX(const runtime::events::Touch& touch, bool previous) const {
  // Read in the list's space, which the row's own movement leaves alone.
  const auto* space = parent() ? static_cast<const runtime::display::DisplayObject*>(parent()) : this;
  return (previous ? touch.getPreviousLocation(space) : touch.getLocation(space)).x;
}

void HorizonSlideContainer::onTouch(TouchEvent& event) {
  if (const auto* began = event.getTouch(_container.get(), TouchPhase::Began)) {
    _touching = true;
    // The finger may catch the row in mid-snap; the tween would then fight the drag over the same
    // position.
    if (_snap) _snap->stop();
    _startX = parentX(*began, false);
    return;
  }
  if (const auto* moved = event.getTouch(_container.get(), TouchPhase::Moved); moved && _touching) {
    // Only the step since the previous event is added, so a wrap in the middle of a drag does no
    // harm.
    position += parentX(*moved, false) - parentX(*moved, true);
    update();
    return;
  }
  if (const auto* ended = event.getTouch(_container.get(), TouchPhase::Ended); ended && _touching) {
    _touching = false;
    const double swipe = Vesk::stageWidth() * 0.1;
    // The distance comes from the finger and not from position, which may have jumped by a whole
    // lap during the drag.
    snapTo(snapTarget(position, parentX(*ended, false) - _startX, swipe));
  }
}

void HorizonSlideContainer::snapTo(double target) {
  auto self = sharedAs<HorizonSlideContainer>();
  _snap = Tweens::to(std::static_pointer_cast<runtime::core::PropertyTarget>(self), {{"position", target}}, SNAP_SECONDS,
                     Easing::cubicOut);
  _snap->play();
}

void HorizonSlideContainer::onColor(framework::display::CastButton& button) {
  auto& model = Vesk::model();
  // The latch is in the global model, so one tap blocks the colours of the other rows as well,
  // until TitleCast clears it.
  if (model.titleClicked) return;
  model.titleClicked = true;
  auto flash = std::make_shared<display::menu::GlassSelectEffectCast>();
  const bool wide = button.upState() && button.upState()->width() == WIDE_IMAGE;
  // Taking off the narrow picture's offset puts the flash at the same place in the cell for both
  // sizes: in cell 0, x is 148 - 29 = 119 or 188 - 29 - 40 = 119.
  flash->setPosition(button.x() - 29 - (wide ? 40 : 0), button.y() - 29 - (wide ? 34 : 0));
  std::make_shared<AddChild>(_container, flash)->execute();
  // Skips the word "color": "color3" gives 3.
  const std::size_t index = std::stoul(button.name().substr(5));
  // Must be set before onSelected runs, because the listener reads it through selectedGlass().
  _selectedGlass = std::make_shared<datas::custom::GlassesFrame>(datas::custom::GlassesFrame::TYPE_NORMAL, _code,
                                                                 _colors.at(index));
  if (onSelected) onSelected(*this);
}

}  // namespace vesk::casts::title
