/*
 * Runs a spotlight tutorial: a black layer with a hole, a caption and an optional ring, driven by
 * a serial queue of commands. appendToStage() puts the overlay up unless its stored flag marks it
 * completed; arrival on the stage then builds the layers and the queue, the push methods append
 * steps and execute() starts them. Taps and timeouts both raise TRIGGERED, which the waiting steps
 * listen for. The complete step stores the flag and removes the overlay, which disposes of it,
 * while the queue is held elsewhere so that later steps can still run.
 */
#include "app/core/display/tutorial/AbstractTutorial.h"

#include <algorithm>
#include <vector>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/events/VeskEvent.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/command/Wait.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"
#include "app/net/VeskStorage.h"
#include "app/net/VeskStorageType.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainLoop.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/services/OneShotTimer.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::core::display::tutorial {

using framework::command::CommandPtr;
using runtime::services::OneShotTimer;
using runtime::text::TextField;
using runtime::tween::Easing;
using runtime::tween::TweenPtr;
using runtime::tween::Tweens;

namespace {

// Queues that run on after their tutorial has gone (the steps after the complete step): held
// here until they end, and let go on the next turn of the loop, outside their own run.
std::vector<CommandPtr>& runningQueues() {
  static std::vector<CommandPtr> queues;
  return queues;
}

void release(const CommandPtr& queue) {
  OneShotTimer::after(0, [queue] {
    auto& queues = runningQueues();
    queues.erase(std::remove(queues.begin(), queues.end(), queue), queues.end());
  });
}

// Returns null when the storage can't be opened or read. Data that is not an object is replaced by
// an empty one, so callers can look up and assign keys directly.
std::shared_ptr<net::VeskStorage> openFlag(const std::string& name) {
  try {
    auto storage = net::VeskStorage::getLocal(net::VeskStorageType::APPLICATIONE, name);
    storage->readStorage();
    if (!storage->data.is_object()) storage->data = net::VeskStorage::Json::object();
    return storage;
  } catch (const std::exception& e) {
    runtime::core::Log::warn("Tutorial: " + name + " not read: " + e.what());
    return nullptr;
  }
}

}  // namespace

AbstractTutorial::AbstractTutorial(std::string key) : _key(std::move(key)) {
  if (auto stage = Vesk::stage()) {
    _W = stage->stageWidth();
    _H = stage->stageHeight();
  }
  _s = Vesk::contentScale();
  const double top = Vesk::statusBarHeight() * _s;
  // The area below the status bar: with a height of 1920 and a top of 60 it starts at 60 and is
  // 1860 tall.
  _rect = {0, top, _W, _H - top};
  _storage = openFlag("tutorial_" + _key);
  // The presence of the key decides, not its value. Unreadable storage counts as not completed, so
  // the tutorial is shown.
  _completed = _storage && _storage->data.contains("completed");
}

AbstractTutorial::~AbstractTutorial() { cancelTimer(); }

void AbstractTutorial::appendToStage() {
  if (_completed) return;
  // Queue steps, tweens and the timer take weak references from the shared owner, so an object
  // without one is refused before it reaches the stage.
  if (weak_from_this().expired())
    throw std::logic_error("AbstractTutorial: tutorial_" + _key + " must be made with std::make_shared");
  auto stage = Vesk::stage();
  if (!stage) return;
  stage->addChild(sharedAs<AbstractTutorial>());
}

void AbstractTutorial::init() {
  auto& model = Vesk::model();
  // Set before the dispatch, so that listeners already read the new state; dispose() keeps the
  // same order.
  model.isTutorialShowing = true;
  model.dispatch(events::VeskEvent::UPDATE_TOUCH_ENABLED);
  _queue = std::make_shared<framework::command::list::SerialList>();

  _transparentSprite = std::make_shared<runtime::display::Sprite>();
  _transparentSprite->graphics().beginFill(0x000000, 0);
  _transparentSprite->graphics().drawRect(_rect.x, _rect.y, _rect.width, _rect.height);
  _transparentSprite->graphics().endFill();
  _transparentSprite->setAlpha(0);
  _blackSprite = std::make_shared<runtime::display::Sprite>();
  _blackSprite->setAlpha(0);
  _blackSprite->setTouchable(false);
  addChild(_transparentSprite);
  addChild(_blackSprite);

  std::weak_ptr<AbstractTutorial> weak = weakSelf();
  _clickListener = runtime::events::makeListener([weak](runtime::events::Event&) {
    if (auto self = weak.lock()) self->onStageClick();
  });
  if (auto* stage = this->stage()) {
    stage->addEventListener(runtime::events::MouseEvent::CLICK, _clickListener);
    // Remembered so that dispose() takes the listener off the very stage it was added to, without
    // asking this object for its stage as it leaves.
    _clickStage = stage->sharedAs<runtime::events::EventDispatcher>();
  }
}

// The event goes out before the hook. It may carry the queue on to the complete step and take the
// overlay off the stage, so triggered() can run after dispose(); the listener's locked pointer
// keeps the object alive until then.
void AbstractTutorial::onStageClick() {
  runtime::events::Event event(TRIGGERED);
  dispatchEvent(event);
  triggered();
}

void AbstractTutorial::dispose() {
  cancelTimer();
  // Drops only this object's reference: a queue that was started lives on in runningQueues(). No
  // step can be pushed after this point.
  _queue.reset();
  if (auto stage = _clickStage.lock()) stage->removeEventListener(runtime::events::MouseEvent::CLICK, _clickListener);
  _clickListener.reset();
  // Goes over the addresses of the members, so that reset() empties the members themselves and not
  // copies.
  for (auto* layer : {&_transparentSprite, &_blackSprite}) {
    if (!*layer) continue;
    (*layer)->graphics().clear();
    (*layer)->removeFromParent();
    layer->reset();
  }
  // Caption and ring are only detached and their pointers stay set, so a non-null _caption does
  // not prove that the overlay is still up.
  if (_caption) _caption->removeFromParent();
  if (_ring) _ring->removeFromParent();
  _storage.reset();
  _rect = {};
  auto& model = Vesk::model();
  model.isTutorialShowing = false;
  model.dispatch(events::VeskEvent::UPDATE_TOUCH_ENABLED);
}

// Steps ---------------------------------------------------------------------------------

void AbstractTutorial::pushWaitCommand(double seconds) {
  // The queue exists from init() to dispose(), so steps can be pushed only in between.
  _queue->addCommands(std::make_shared<framework::command::Wait>(seconds));
}

void AbstractTutorial::pushFuncCommand(std::function<void()> func) {
  _queue->addCommands(std::make_shared<framework::command::Func>(std::move(func)));
}

// The tween is built now, on the black layer as it exists at this moment, but plays only when the
// queue reaches it.
void AbstractTutorial::pushShowBlackCommand() { pushTweenCommand(fadeBlack(0.8, 0.4)); }

void AbstractTutorial::pushHideBlackCommand() { pushTweenCommand(fadeBlack(0, 0.4)); }

void AbstractTutorial::pushTweenCommand(TweenPtr tween) {
  _queue->addCommands(std::make_shared<framework::command::PlayTween>(std::move(tween)));
}

// Queues three steps: start the timer, wait for TRIGGERED, cancel the timer. Starting it as a step
// makes the time count from when the wait is reached, not from when it was pushed. Without the
// cancel, a 5-second wait tapped after 2 seconds would raise TRIGGERED 3 seconds later and cut
// short whichever wait is then current.
void AbstractTutorial::pushWaitTapOrTimeoutCommand(double seconds) {
  std::weak_ptr<AbstractTutorial> weak = weakSelf();
  pushFuncCommand([weak, seconds] {
    if (auto self = weak.lock()) self->startTimer(seconds);
  });
  _queue->addCommands(std::make_shared<framework::command::Listen>(
      std::static_pointer_cast<runtime::events::EventDispatcher>(sharedAs<AbstractTutorial>()), TRIGGERED));
  pushFuncCommand([weak] {
    if (auto self = weak.lock()) self->cancelTimer();
  });
}

void AbstractTutorial::pushCommands(const framework::command::CommandEntries& entries) { _queue->addCommand(entries); }

void AbstractTutorial::pushCompleteCommand() {
  std::weak_ptr<AbstractTutorial> weak = weakSelf();
  pushFuncCommand([weak] {
    if (auto self = weak.lock()) self->complete();
  });
}

void AbstractTutorial::execute() {
  // A local reference, because a step may dispose of the overlay and clear _queue while the queue
  // is still running.
  auto queue = _queue;
  runningQueues().push_back(queue);
  // Holds the queue weakly, since a strong reference in its own callback would keep it alive for
  // good. It is set before execute() so that a queue which ends at once is released too.
  queue->onComplete = [weak = std::weak_ptr<framework::command::Command>(queue)] {
    if (auto q = weak.lock()) release(q);
  };
  queue->execute();
}

void AbstractTutorial::pushOpening(double seconds) {
  pushWaitCommand(seconds);
  std::weak_ptr<AbstractTutorial> weak = weakSelf();
  // The mask is drawn when the wait ends, not when the step is pushed, so the hole takes the shape
  // and place set by then, just before the black fades in.
  pushFuncCommand([weak] {
    if (auto self = weak.lock()) self->updateMask();
  });
  pushShowBlackCommand();
}

void AbstractTutorial::pushClosing() {
  pushHideBlackCommand();
  pushCompleteCommand();
}

double AbstractTutorial::previewY() const { return (Vesk::headerHeight() + 120) * _s; }

double AbstractTutorial::zoomY() const { return (Vesk::headerHeight() + 121) * _s; }

// Queues nothing once the header flag is stored; the flag is read at push time. Each wait belongs
// to the spotlight shown before it, so the block ends on the zoom spotlight with no wait of its
// own.
void AbstractTutorial::pushHeaderBlock(double seconds) {
  if (customHeaderComplete()) return;
  pushWaitTapOrTimeoutCommand(seconds);
  pushTweenCommand(spotlightChange(previewAim(), VeskStr::getStringById("035"), besideY()));
  pushWaitTapOrTimeoutCommand(seconds);
  pushTweenCommand(spotlightChange(zoomAim(), VeskStr::getStringById("033"), besideY()));
}

TweenPtr AbstractTutorial::fadeCaptionAndRing(double alpha) {
  std::vector<TweenPtr> both{fadeCaption(alpha)};
  // The ring is looked up as the tween is built: one added later is not part of this fade.
  if (_ring) both.push_back(Tweens::to(_ring, {{"alpha", alpha}}, 0.2));
  return Tweens::parallel(std::move(both));
}

void AbstractTutorial::pushEditorClosing(bool setsHeaderFlag) {
  pushTweenCommand(fadeCaptionAndRing(0));
  pushClosing();
  // Runs after the overlay has gone: touches nothing of it.
  if (setsHeaderFlag) pushFuncCommand([] { setCustomHeaderComplete(true); });
}

void AbstractTutorial::startTimer(double seconds) {
  // Keeps at most one timer pending, as only one id is stored.
  cancelTimer();
  std::weak_ptr<AbstractTutorial> weak = weakSelf();
  _timerId = OneShotTimer::after(seconds * 1000, [weak] {
    auto self = weak.lock();
    if (!self) return;
    // Cleared before the dispatch, because the event can advance the queue at once. The next step
    // then cancels nothing that has already fired, and the id of a timer started during the
    // dispatch is not wiped afterwards. Unlike a tap, a timeout does not call triggered().
    self->_timerId = 0;
    runtime::events::Event event(TRIGGERED);
    self->dispatchEvent(event);
  });
}

// An id of zero means no timer is pending, so repeated calls do nothing. The destructor calls this
// too, possibly after the main loop has gone, so the id is then just forgotten and a failed cancel
// is logged; an exception leaving a destructor would end the program.
void AbstractTutorial::cancelTimer() {
  if (_timerId == 0) return;
  if (!runtime::core::MainLoop::hasCurrent()) {
    _timerId = 0;
    return;
  }
  try {
    OneShotTimer::cancel(_timerId);
  } catch (const std::exception& e) {
    runtime::core::Log::debug(std::string("Tutorial: timer: ") + e.what());
  }
  _timerId = 0;
}

void AbstractTutorial::complete() {
  // Set whatever happens to the write, so this object will not go up again even if the flag can't
  // be stored.
  _completed = true;
  try {
    // Thrown here to bring missing storage onto the same path as a failed write.
    if (!_storage) throw std::runtime_error("no storage");
    _storage->data["completed"] = true;
    _storage->flush();
  } catch (const std::exception& e) {
    // Shown again on a later visit; the overlay still goes and touch comes back.
    runtime::core::Log::warn("Tutorial: tutorial_" + _key + " not written: " + e.what());
  }
  // Leaving the parent may drop the last other owner, so this reference keeps the object alive
  // until the method returns.
  auto self = sharedAs<AbstractTutorial>();
  removeFromParent();
}

bool AbstractTutorial::customHeaderComplete() {
  auto storage = openFlag(HEADER_FILE);
  return storage && storage->data.contains("completed");
}

void AbstractTutorial::setCustomHeaderComplete(bool) {
  auto storage = openFlag(HEADER_FILE);
  if (!storage || storage->data.contains("completed")) return;
  storage->data["completed"] = true;
  try {
    storage->flush();
  } catch (const std::exception& e) {
    runtime::core::Log::warn(std::string("Tutorial: ") + HEADER_FILE + " not written: " + e.what());
  }
}

// Drawing --------------------------------------------------------------------------------

void AbstractTutorial::setProperty(std::string_view name, double value) {
  // The spot's parts are named properties so that one tween can drive all four. Setting one only
  // stores it; spotTween() redraws the mask in its update callback.
  if (name == "spotX") {
    _spot.x = value;
  } else if (name == "spotY") {
    _spot.y = value;
  } else if (name == "spotWidth") {
    _spot.width = value;
  } else if (name == "spotHeight") {
    _spot.height = value;
  } else {
    DisposableSprite::setProperty(name, value);
  }
}

double AbstractTutorial::getProperty(std::string_view name) const {
  if (name == "spotX") return _spot.x;
  if (name == "spotY") return _spot.y;
  if (name == "spotWidth") return _spot.width;
  if (name == "spotHeight") return _spot.height;
  return DisposableSprite::getProperty(name);
}

void AbstractTutorial::updateMask() {
  // The layer is gone after dispose(), so a late tween update ends here.
  if (!_blackSprite) return;
  auto& g = _blackSprite->graphics();
  g.clear();
  g.beginFill(0x000000, 1);
  g.drawRect(_rect.x, _rect.y, _rect.width, _rect.height);
  // Drawn within the same fill as the full area, so that it cuts a hole instead of adding black on
  // black. An empty spot is skipped and leaves the area fully covered.
  if (_shape == Shape::Rect && _spot.width > 0 && _spot.height > 0) g.drawRect(_spot.x, _spot.y, _spot.width, _spot.height);
  if (_shape == Shape::Circle) g.drawCircle(_centerX, _centerY, _radius);
  g.endFill();
}

void AbstractTutorial::addCaption(const std::string& text) {
  _caption = std::make_shared<TextField>();
  runtime::text::TextFormat format;
  format.size = 78;
  format.color = 0xFFFFFF;
  _caption->setDefaultTextFormat(format);
  Vesk::setDeviceText(*_caption);
  _caption->setMultiline(true);
  _caption->setAutoSize(TextField::AutoSize::Left);
  _caption->setSelectable(false);
  _caption->setMouseEnabled(false);
  _caption->setTouchable(false);
  _caption->setScale(_s);
  _caption->setAlpha(0);
  addChild(_caption);
  // Comes after the format, autosize and scale, because centring reads the field's resulting size.
  setCaptionText(text);
  centerCaptionY();
}

void AbstractTutorial::setCaptionText(const std::string& text) {
  _caption->setText(text);
  centerCaptionX();
}

void AbstractTutorial::centerCaptionX() {
  // Truncated and halved to whole pixels: an area 1080 wide and a caption 675 wide leave 405,
  // which gives an offset of 202. A caption wider than the area gives a negative offset and
  // overhangs on both sides.
  const int free = static_cast<int>(_rect.width - _caption->width());
  _caption->setX((free >> 1) + _rect.x);
}

void AbstractTutorial::centerCaptionY() {
  const int free = static_cast<int>(_rect.height - _caption->height());
  _caption->setY((free >> 1) + _rect.y);
}

double AbstractTutorial::captionHeight() const { return _caption->height(); }

void AbstractTutorial::addRing(const std::string& symbol) {
  _ring = runtime::artwork::ArtworkLibrary::instance().create(symbol);
  _ring->setAlpha(0);
  _ring->setTouchable(false);
  _ring->setScale(_s);
  addClip(_ring);
}

// Goes in directly beneath the caption, so the text stays on top. With no caption attached yet it
// goes last, and a caption added later lands above it.
void AbstractTutorial::addClip(const std::shared_ptr<runtime::display::DisplayObject>& clip) {
  clip->setTouchable(false);
  if (_caption && _caption->parent() == this)
    addChildAt(clip, getChildIndex(_caption));
  else
    addChild(clip);
}

void AbstractTutorial::setCircle(double x, double y, double radius) {
  _shape = Shape::Circle;
  _centerX = x;
  _centerY = y;
  _radius = radius;
}

// The caption's current text decides the size, so the text must be set first. At scale 0.5 the two
// zoom texts give a radius of 35 and a ring scale of 0.6, other texts 28.5 and 0.5. A fixed radius
// leaves both the radius and the ring's scale alone.
void AbstractTutorial::setCircleForCaption(double x, double y) {
  const std::string text = _caption ? _caption->text() : std::string();
  const bool zoom = text == VeskStr::getStringById("033") || text == VeskStr::getStringById("034");
  if (_fixedRadius) {
    setCircle(x, y, _radius);
    return;
  }
  setCircle(x, y, (zoom ? 70 : 57) * _s);
  if (_ring) _ring->setScale((zoom ? 1.2 : 1) * _s);
}

// Takes its place from the stored circle, so the circle has to be set before this call.
void AbstractTutorial::showRing() {
  if (!_ring) return;
  _ring->setPosition(_centerX, _centerY);
  _ring->setAlpha(1);
  _ring->gotoAndPlay(1);
}

// Does not switch the shape: after setCircle() the redraws go on showing the circle until
// setSpot() returns to the rectangle.
TweenPtr AbstractTutorial::spotTween(double x, double y, double width, double height, double seconds) {
  auto tween = Tweens::to(sharedAs<AbstractTutorial>(),
                          {{"spotX", x}, {"spotY", y}, {"spotWidth", width}, {"spotHeight", height}}, seconds,
                          Easing::cubicInOut);
  std::weak_ptr<AbstractTutorial> weak = weakSelf();
  tween->setOnUpdate([weak] {
    if (auto self = weak.lock()) self->updateMask();
  });
  return tween;
}

void AbstractTutorial::setSpot(double x, double y, double width, double height) {
  _shape = Shape::Rect;
  _spot = {x, y, width, height};
  updateMask();
}

TweenPtr AbstractTutorial::fadeCaption(double alpha, double seconds) {
  return Tweens::to(_caption, {{"alpha", alpha}}, seconds, Easing::linear);
}

TweenPtr AbstractTutorial::fadeBlack(double alpha, double seconds) {
  return Tweens::to(_blackSprite, {{"alpha", alpha}}, seconds, Easing::sineInOut);
}

namespace {
// The first shown object of that name below a container, depth first.
runtime::display::DisplayObject* findShown(runtime::display::DisplayObject& root, const std::string& name) {
  auto* container = dynamic_cast<runtime::display::DisplayObjectContainer*>(&root);
  if (!container) return nullptr;
  for (const auto& child : container->children()) {
    // A hidden object rules out everything below it, even children that are themselves visible.
    if (!child->visible()) continue;
    if (child->name() == name) return child.get();
    if (auto* found = findShown(*child, name)) return found;
  }
  return nullptr;
}

// Where an object and its shown children draw, in the space `m` maps to, within their clip
// rectangles.
runtime::geom::Rectangle shownBounds(const runtime::display::DisplayObject& o, const runtime::geom::Matrix& m) {
  runtime::geom::Rectangle r;
  if (const auto own = o.localBoundsSelf(); !own.isEmpty()) r = m.transformRect(own);
  if (auto* c = dynamic_cast<const runtime::display::DisplayObjectContainer*>(&o))
    for (const auto& child : c->children()) {
      if (!child->visible() || child->isMask()) continue;
      auto cm = child->transformationMatrix();
      // Child space goes to parent space first and then through m: a child at (10, 20) in a parent
      // that m scales by 2 ends at (20, 40).
      cm.concat(m);
      r = r.unite(shownBounds(*child, cm));
    }
  // The clip rectangle is in the object's own space, so it is mapped by m before it cuts the
  // united bounds.
  if (o.clipRect()) r = r.intersection(m.transformRect(*o.clipRect()));
  return r;
}
}  // namespace

// Aims at the middle of the named control as it is shown now. The aim's fixed point is used when
// no control is named, the tool layer is absent or on another stage, or the control is hidden, not
// found or without area.
runtime::geom::Point AbstractTutorial::placeOf(const Aim& aim) const {
  if (aim.control.empty()) return {aim.x, aim.y};
  auto ui = Vesk::customUserInterfaceContainer();
  auto* s = stage();
  if (!ui || !s || ui->stage() != s) return {aim.x, aim.y};
  auto* control = findShown(*ui, aim.control);
  if (!control) return {aim.x, aim.y};
  const auto b = shownBounds(*control, control->getTransformationMatrix(s));
  // Written as negated comparisons so that a NaN size also takes the fallback.
  if (!(b.width > 0) || !(b.height > 0)) return {aim.x, aim.y};
  // Bounds at (100, 40), 60 wide and 30 tall, give (130, 55).
  return {b.x + b.width / 2, b.y + b.height / 2};
}

TweenPtr AbstractTutorial::spotlightChange(const Aim& aim, const std::string& text, double captionY,
                                           bool reassertBlack) {
  // In series, so that text, hole and ring change only once the old caption has faded out.
  return Tweens::serial({fadeCaption(0), spotlightSet(aim, text, captionY, reassertBlack)});
}

TweenPtr AbstractTutorial::spotlightSet(const Aim& aim, const std::string& text, double captionY,
                                        bool reassertBlack) {
  std::weak_ptr<AbstractTutorial> weak = weakSelf();
  // The aim is resolved when this runs, not when the tween is built, so the control is found where
  // it stands at that moment. The order matters: the text selects the radius, the circle places
  // the ring, and the mask is drawn last from the finished circle.
  std::vector<TweenPtr> inParallel{Tweens::func([weak, aim, text, captionY] {
    auto self = weak.lock();
    if (!self || !self->_caption) return;
    self->setCaptionText(text);
    self->_caption->setY(captionY);
    const auto at = self->placeOf(aim);
    self->setCircleForCaption(at.x, at.y);
    self->showRing();
    self->updateMask();
  })};
  if (reassertBlack) inParallel.push_back(fadeBlack(0.8, 0.2));
  inParallel.push_back(fadeCaption(1));
  return Tweens::parallel(std::move(inParallel));
}

// Leaves the text as addCaption() set it, since there is no earlier caption to fade out, and does
// not touch the black layer's opacity.
TweenPtr AbstractTutorial::firstSpotlight(const Aim& aim, double captionY) {
  std::weak_ptr<AbstractTutorial> weak = weakSelf();
  return Tweens::parallel({fadeCaption(1), Tweens::func([weak, aim, captionY] {
                             auto self = weak.lock();
                             if (!self || !self->_caption) return;
                             self->_caption->setY(captionY);
                             const auto at = self->placeOf(aim);
                             self->setCircleForCaption(at.x, at.y);
                             self->showRing();
                             self->updateMask();
                           })});
}

}  // namespace vesk::core::display::tutorial
