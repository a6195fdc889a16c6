/*
 * Shows a set of pages over the whole stage and remembers in application storage that it was
 * closed. The constructor reads the flag; init() builds the background and the clip and adds the
 * listeners, so the sprite must be on a stage by then. A drag moves _position directly through
 * setPosition(), while the arrows and the end of a drag choose _page and let goToPage() tween
 * _position to it. onClose() writes the flag, fades the sprite out, removes it and then runs the
 * callback. Once _closing is set, new presses and arrow taps are turned away.
 */
#include "app/display/tutorial/TutorialSprite.h"

#include <algorithm>
#include <cmath>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/media/VeskSound.h"
#include "app/net/VeskStorage.h"
#include "app/net/VeskStorageType.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/bitmap/BlendMode.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainLoop.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/services/OneShotTimer.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::tutorial {

using runtime::events::MouseEvent;
using runtime::services::OneShotTimer;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {

constexpr double CLIP_WIDTH = 1080;
constexpr double CLIP_HEIGHT = 1700;

// Reads the file afresh on each call. Data that is no object, a missing key or any value but true
// counts as not visited.
bool visitedIn(net::VeskStorage& storage) {
  storage.readStorage();
  const auto& data = storage.data;
  return data.is_object() && data.contains("visited") && data["visited"] == true;
}

}  // namespace

TutorialSprite::TutorialSprite(std::function<void()> callback)
    : TutorialSprite(std::move(callback), FILE_NAME, ASSET,
                     {VeskStr::getStringById("055"), VeskStr::getStringById("050"), VeskStr::getStringById("054"),
                      VeskStr::getStringById("035")}) {}

TutorialSprite::TutorialSprite(std::function<void()> callback, std::string fileName, std::string asset,
                               std::vector<std::string> pageTitles)
    : _callback(std::move(callback)),
      _fileName(std::move(fileName)),
      _asset(std::move(asset)),
      _pageTitles(std::move(pageTitles)) {
  // A failed read is logged and leaves _visiteld false, so the tutorial behaves as on a first
  // visit.
  try {
    auto storage = net::VeskStorage::getLocal(net::VeskStorageType::APPLICATIONE, _fileName);
    _visiteld = visitedIn(*storage);
  } catch (const std::exception& e) {
    runtime::core::Log::warn("TutorialSprite: " + _fileName + " not read: " + e.what());
  }
}

TutorialSprite::~TutorialSprite() { cancelTimers(); }

void TutorialSprite::cancelTimers() {
  // A tutorial may outlive the loop at the end of a run: its timers went with it.
  if (runtime::core::MainLoop::hasCurrent())
    for (auto id : _timers) OneShotTimer::cancel(id);
  _timers.clear();
}

void TutorialSprite::init() {
  auto* stage = this->stage();
  const double w = stage->stageWidth(), stageH = stage->stageHeight();
  const double top = Vesk::statusBarHeight() * Vesk::contentScale();

  _background = std::make_shared<runtime::display::Sprite>();
  _background->graphics().beginFill(0xFFFFFF);
  _background->graphics().drawRect(0, top, w, stageH - top);
  _background->graphics().endFill();
  addChild(_background);

  _clip = runtime::artwork::ArtworkLibrary::instance().create(_asset);
  const double h = stageH - Vesk::statusBarHeight() * Vesk::contentScale();
  double s = w / CLIP_WIDTH;
  // The clip fills the width unless it would then be taller than 0.9 of the space below the status
  // bar. With w = 1080 and h = 1800 the width gives s = 1, but 1620 < 1700, so s becomes 1620 /
  // 1700, about 0.95.
  if (0.9 * h < CLIP_HEIGHT * s) s = 0.9 * h / CLIP_HEIGHT;
  _clip->setScale(s);
  _clip->setX(std::floor(w / 2));
  _clip->setY(std::floor((Vesk::statusBarHeight() * Vesk::contentScale() + h - CLIP_HEIGHT * s) / 2));
  // The pages beside the one shown slide in from outside the clip's own width.
  _clip->setClipRect(runtime::geom::Rectangle(-CLIP_WIDTH / 2, 0, CLIP_WIDTH, CLIP_HEIGHT));
  for (int k = 0; k < PAGES && k < static_cast<int>(_pageTitles.size()); ++k) {
    auto title = _clip->childAs<runtime::text::TextField>("_page" + std::to_string(k) + "/_title");
    title->setText(_pageTitles[static_cast<std::size_t>(k)]);
    // Centres the title on its page's origin; it has to follow setText(), since the width depends
    // on the text.
    title->setX(-title->width() / 2);
  }
  addChild(_clip);

  _page = 0;
  _clip->gotoAndStop(1);
  setPosition(0);
  _clip->child("_left")->setVisible(false);
  showButtonFrame(_visiteld ? 3 : 1);

  _leftTap = runtime::events::makeListener([this](runtime::events::Event&) { onArrow(-1); });
  _rightTap = runtime::events::makeListener([this](runtime::events::Event&) { onArrow(1); });
  _btnTap = runtime::events::makeListener([this](runtime::events::Event&) { onClose(); });
  _clip->child("_left")->addEventListener(MouseEvent::CLICK, _leftTap);
  _clip->child("_right")->addEventListener(MouseEvent::CLICK, _rightTap);
  _clip->child("_btn")->addEventListener(MouseEvent::CLICK, _btnTap);
  // The stage and the timers can outlast this sprite, so their handlers hold it weakly, unlike the
  // button listeners above, which sit on the sprite's own clip.
  std::weak_ptr<TutorialSprite> weak = sharedAs<TutorialSprite>();
  auto onMouse = [weak](void (TutorialSprite::*handler)(double)) {
    return runtime::events::makeListener([weak, handler](runtime::events::Event& e) {
      if (auto self = weak.lock()) ((*self).*handler)(e.as<MouseEvent>().stageX());
    });
  };
  _press = onMouse(&TutorialSprite::onPress);
  _move = onMouse(&TutorialSprite::onMove);
  _release = onMouse(&TutorialSprite::onRelease);
  stage->addEventListener(MouseEvent::MOUSE_DOWN, _press);
  stage->addEventListener(MouseEvent::MOUSE_MOVE, _move);
  // Kept so that dispose() and the drag handlers can reach the listeners' stage without going
  // through stage().
  _stage = stage->sharedAs<runtime::events::EventDispatcher>();

  // Faded in as one layer each, so the pages do not show through one another.
  setBlendMode(runtime::bitmap::BlendMode::Layer);
  _clip->setBlendMode(runtime::bitmap::BlendMode::Layer);
  _background->setAlpha(0);
  _clip->setAlpha(0);
  _fade = Tweens::serial({Tweens::to(_background, {{"alpha", 1}}, 0.4), Tweens::to(_clip, {{"alpha", 1}}, 0.4)});
  _fade->play();

  // Children added to the parent shortly after this one would cover it, so it is raised again
  // after 200 and 300 ms.
  for (double ms : {200.0, 300.0}) {
    _timers.push_back(OneShotTimer::after(ms, [weak] {
      if (auto self = weak.lock()) self->putOnTop();
    }));
  }
}

void TutorialSprite::putOnTop() {
  auto* p = parent();
  if (p && p->getChildIndex(this) != p->numChildren() - 1) p->addChild(sharedAs<TutorialSprite>());
}

// Each part is checked first, as init() may not have run. MOUSE_UP is removed as well, because a
// drag may still be under way.
void TutorialSprite::dispose() {
  cancelTimers();
  stopPageTween();
  if (_fade) _fade->stop();
  _fade.reset();
  if (_background) {
    _background->graphics().clear();
    _background->removeFromParent();
  }
  if (auto stage = _stage.lock()) {
    stage->removeEventListener(MouseEvent::MOUSE_DOWN, _press);
    stage->removeEventListener(MouseEvent::MOUSE_MOVE, _move);
    stage->removeEventListener(MouseEvent::MOUSE_UP, _release);
  }
  if (_clip) {
    _clip->child("_left")->removeEventListener(MouseEvent::CLICK, _leftTap);
    _clip->child("_right")->removeEventListener(MouseEvent::CLICK, _rightTap);
    _clip->child("_btn")->removeEventListener(MouseEvent::CLICK, _btnTap);
    _clip->removeFromParent();
  }
  _callback = nullptr;
}

// Position 1.5 gives frame 151. Position 3 would give 301, which is cut to 300. Before init() has
// made the clip, just the number is kept.
void TutorialSprite::setPosition(double value) {
  _position = std::clamp(value, 0.0, static_cast<double>(PAGES - 1));
  if (!_clip) return;
  _clip->gotoAndStop(std::min(LAST_FRAME, static_cast<int>(std::floor(100 * _position)) + 1));
  layoutPages();
}

void TutorialSprite::layoutPages() {
  // The frame is what shows: page k stands at its place for frame 100k + 1, the last frame
  // holds the last page.
  const int frame = _clip->currentFrame();
  // At frame 151 shown is 1.5, so page 1 stands at -540 and page 2 at 540, half of each inside the
  // clip rectangle. Frame 300 is taken as 3 rather than 2.99, so the last page stands exactly in
  // place.
  const double shown = frame >= LAST_FRAME ? PAGES - 1 : (frame - 1) / 100.0;
  for (int k = 0; k < PAGES; ++k) _clip->child("_page" + std::to_string(k))->setX((k - shown) * CLIP_WIDTH);
  // The close button takes a tap only on the last frame, so it shows only there.
  _clip->child("_btn")->setVisible(frame >= LAST_FRAME);
}

// Lets a tween drive the page position by name, as goToPage() does.
void TutorialSprite::setProperty(std::string_view name, double value) {
  if (name == "position")
    setPosition(value);
  else
    DisposableSprite::setProperty(name, value);
}

double TutorialSprite::getProperty(std::string_view name) const {
  if (name == "position") return _position;
  return DisposableSprite::getProperty(name);
}

void TutorialSprite::stopPageTween() {
  if (_pageTween) _pageTween->stop();
  _pageTween.reset();
}

void TutorialSprite::onPress(double stageX) {
  if (_down || _closing) return;
  // A slide still running would go on setting the position against the finger.
  stopPageTween();
  _down = true;
  _startX = _lastX = stageX;
  if (auto stage = _stage.lock()) stage->addEventListener(MouseEvent::MOUSE_UP, _release);
}

void TutorialSprite::onMove(double stageX) {
  if (!_down) return;
  const double dx = stageX - _lastX;
  _lastX = stageX;
  // A drag across the full stage width moves by one page; moving left goes forward.
  setPosition(_position - dx / stage()->stageWidth());
}

void TutorialSprite::onRelease(double stageX) {
  if (!_down) return;
  _down = false;
  if (auto stage = _stage.lock()) stage->removeEventListener(MouseEvent::MOUSE_UP, _release);
  const double d = (stageX - _startX) / stage()->stageWidth();
  // Over a quarter of the stage width turns one page, however long the drag: on a stage 1000 wide,
  // letting go 300 to the left of the start gives d = -0.3 and the next page. At either end _page
  // stays as it is and goToPage() brings the position back.
  if (std::abs(d) > 0.25) {
    if (d > 0 && _page > 0)
      --_page;
    else if (d < 0 && _page < PAGES - 1)
      ++_page;
  } else {
    // A shorter drag settles on the nearest page, so 1.2 goes back to 1. This also covers a press
    // that stopped a slide halfway, where _page may not be the nearest one.
    _page = static_cast<unsigned>(std::floor(_position + 0.5));
  }
  goToPage();
}

void TutorialSprite::onArrow(int step) {
  if (_closing) return;
  // _page is unsigned, so stepping back from 0 must be stopped before the sum.
  if (step < 0 && _page == 0) return;
  if (step > 0 && _page >= PAGES - 1) return;
  media::VeskSound::clcikLow();
  _page = static_cast<unsigned>(static_cast<int>(_page) + step);
  goToPage();
}

void TutorialSprite::goToPage() {
  // The arrows follow the page being gone to, not the position, so they change as the slide
  // starts.
  updateArrows();
  stopPageTween();
  _pageTween = Tweens::to(sharedAs<TutorialSprite>(), {{"position", static_cast<double>(_page)}}, 0.4, Easing::cubicOut);
  _pageTween->play();
}

void TutorialSprite::updateArrows() {
  _clip->child("_left")->setVisible(_page > 0);
  _clip->child("_right")->setVisible(_page < PAGES - 1);
}

// Frames 1 and 3 are the button at rest, 2 and 4 the same button just tapped; the second pair is
// for a user who had closed the tutorial before.
void TutorialSprite::showButtonFrame(int frame) {
  _buttonFrame = frame;
  for (int f = 1; f <= 4; ++f) _clip->child("_btn/_f" + std::to_string(f))->setVisible(f == frame);
}

void TutorialSprite::onClose() {
  // The same last-frame condition as for showing the button in layoutPages(); _closing keeps a
  // second tap from closing twice.
  if (_closing || _clip->currentFrame() != LAST_FRAME) return;
  _closing = true;
  media::VeskSound::sineHigh();
  try {
    auto storage = net::VeskStorage::getLocal(net::VeskStorageType::APPLICATIONE, _fileName);
    // The file is read again and written just when the flag is missing; other keys in an existing
    // object are kept. _visiteld keeps its old value, so the button stays with its pair of frames.
    if (!visitedIn(*storage)) {
      if (!storage->data.is_object()) storage->data = net::VeskStorage::Json::object();
      storage->data["visited"] = true;
      storage->flush();
    }
  } catch (const std::exception& e) {
    // The road the callback holds goes on; the tutorial shows again next time.
    runtime::core::Log::warn("TutorialSprite: " + _fileName + " not written: " + e.what());
  }
  _clip->setTouchable(false);
  showButtonFrame(_visiteld ? 4 : 2);
  std::weak_ptr<TutorialSprite> weak = sharedAs<TutorialSprite>();
  // The fade-in may still be running and would work against the fade-out.
  if (_fade) _fade->stop();
  _fade = Tweens::serial({Tweens::wait(0.2), Tweens::func([weak] {
                            if (auto self = weak.lock()) self->showButtonFrame(self->_visiteld ? 3 : 1);
                          }),
                          Tweens::to(sharedAs<TutorialSprite>(), {{"alpha", 0}}, 0.4, Easing::cubicOut),
                          Tweens::func([weak] {
                            auto self = weak.lock();
                            if (!self) return;
                            // dispose() clears _callback, so a copy is taken before the removal,
                            // and the callback runs with the sprite already off its parent.
                            auto callback = self->_callback;
                            self->removeFromParent();
                            if (callback) callback();
                          })});
  _fade->play();
}

}  // namespace vesk::display::tutorial
