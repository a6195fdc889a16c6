/*
 * Builds the menu when the sprite reaches a stage, slides it in, and takes it apart when it
 * leaves. A tap arrives through selectEntry() or the footer's callback, which go to a scene and
 * start close(). The last step of the closing tween removes the sprite from its parent, and
 * release() answers the removal by dropping the contents. The model's isTransition flag is raised
 * while the deck opens or closes, and _life tells late callbacks whether the sprite still exists.
 */
#include "app/display/ViewDeckSprite.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/display/tutorial/SunglassTutorialSprite.h"
#include "app/display/tutorial/TutorialSprite.h"
#include "app/framework/command/Goto.h"
#include "app/models/GlobalModel.h"
#include "app/models/common/ViewDeckModel.h"
#include "app/models/order/OrderModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/services/Files.h"
#include "runtime/tween/Tweens.h"

#include "app/media/VeskSound.h"
#include "app/models/custom/CustomModel.h"

#define VESK_SOUND(name) ::vesk::media::VeskSound::name()

namespace vesk::display {

using runtime::tween::Easing;
using runtime::tween::Tweens;
using runtime::tween::TweenPtr;

namespace {

void gotoPath(const std::string& path) {
  if (auto manager = Vesk::manager()) std::make_shared<framework::command::Goto>(manager, path)->execute();
}

double stageHeight() {
  auto stage = Vesk::stage();
  return stage ? stage->stageHeight() : 0;
}

}  // namespace

// Entries 3 and 5 are empty because selectEntry() handles them itself. An index out of range also
// gives an empty string, never null, so the result can go straight into a std::string.
const char* ViewDeckSprite::entryPath(int index) {
  static const char* paths[ENTRY_COUNT] = {"mode", "mypage/index", "gallery/index", "", "shopping/7_1", ""};
  return index >= 0 && index < ENTRY_COUNT ? paths[index] : "";
}

// The target test ignores events that concern another object, such as a child. The listeners hold
// _life weakly: a strong copy would keep the token alive and expired() would never turn true.
ViewDeckSprite::ViewDeckSprite() {
  std::weak_ptr<int> life = _life;
  _addedListener = runtime::events::makeListener([this, life](runtime::events::Event& e) {
    if (!life.expired() && e.target() == this) setUp();
  });
  _removedListener = runtime::events::makeListener([this, life](runtime::events::Event& e) {
    if (!life.expired() && e.target() == this) release();
  });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedListener);
  addEventListener(runtime::events::Event::REMOVED_FROM_STAGE, _removedListener);
}

// release() leaves the tweens alone, so any still running are stopped here.
ViewDeckSprite::~ViewDeckSprite() {
  for (auto& t : _tweens) t->stop();
}

void ViewDeckSprite::play(TweenPtr tween) {
  _tweens.push_back(tween);
  tween->play();
}

void ViewDeckSprite::setUp() {
  auto& model = Vesk::model();
  auto deck = model.viewDeck();
  const double s = Vesk::contentScale();
  const double b = Vesk::statusBarHeight();
  const double H = stageHeight();
  auto stage = Vesk::stage();
  const double W = stage ? stage->stageWidth() : 1080 * s;
  _closing = false;
  // Tweens left from an earlier showing must not go on beside the new ones.
  for (auto& t : _tweens) t->stop();
  _tweens.clear();

  _footer = std::make_shared<ViewDeckFooter>();
  _footer->setAlpha(0);
  std::weak_ptr<int> life = _life;
  _footer->onSelect = [this, life] {
    if (life.expired()) return;
    VESK_SOUND(sineMiddium);
    // The local copy keeps the footer alive while its own callback runs, whatever close() does to
    // _footer.
    auto footer = _footer;
    close();
    if (footer && footer->selectedPath()) gotoPath(*footer->selectedPath());
  };
  addChild(_footer);
  // footerHeight() is 0 until the footer's init() has run, so the position is set after the footer
  // is added.
  _footer->setY(H - _footer->footerHeight());

  // Touch stays off in the model until release() turns it on again.
  model.setTouchEnabled(false);
  if (deck) deck->isTransition = true;

  _background = std::make_shared<runtime::display::Shape>();
  _background->graphics().beginFill(0xFFFFFF);
  _background->graphics().drawRect(0, b * s, W, H - b * s);
  _background->graphics().endFill();
  // Goes in below the footer already added; with the container at 1 the order is sheet, entries,
  // footer.
  addChildAt(_background, 0);

  _container = std::make_shared<runtime::display::Sprite>();
  addChildAt(_container, 1);
  for (int i = 0; i < ENTRY_COUNT; ++i) {
    auto entry = runtime::artwork::ArtworkLibrary::instance().create("ViewDeckLabel");
    entry->gotoAndStop(i + 1);
    entry->setScale(s);
    entry->setX(260 * s);
    entry->setY((b * s + 150) * s + 221 * s * i);
    entry->setName("btn" + std::to_string(i));
    entry->setMouseChildren(false);
    auto listener = runtime::events::makeListener([this, life, i](runtime::events::Event&) {
      if (!life.expired()) selectEntry(i);
    });
    entry->addEventListener(runtime::events::MouseEvent::CLICK, listener);
    _container->addChild(entry);
    _entries.push_back(entry);
    _entryListeners.push_back(listener);
  }
  // Keeps 500 scaled units free beside the column. With s 1, a column 1500 high and a stage of
  // 1920, 2000 is too much and the scale becomes 0.96.
  if (_container->height() + 500 * s > H) _container->setScale(H / (_container->height() + 500 * s));
  // On squarer screens (tablets) the column, with its top offset, would run into the footer:
  // it is fitted above the footer's top line with a small gap.
  const auto column = _container->getBounds(_container.get());
  // The bounds are in the container's own units and include the top offset, which height() leaves
  // out. A bottom at 1500 with scale 0.96 reaches 1440; if room is 1350, the scale drops to 0.9.
  const double room = _footer->y() - COLUMN_GAP * s;
  if (column.bottom() > 0 && column.bottom() * _container->scaleY() > room)
    _container->setScale(room / column.bottom());

  _background->setAlpha(0);
  std::vector<TweenPtr> show{Tweens::to(_background, {{"alpha", 1}}, 0.6, Easing::expoOut)};
  _places.clear();
  for (int i = 0; i < ENTRY_COUNT; ++i) {
    auto& entry = _entries[i];
    _places.push_back(entry->y());
    // Entry positions are in container units, so dividing by the scale makes the shift 1.2 stage
    // heights on screen: with H 1920 and scale 0.8, 2880 units show as 2304.
    entry->setY(entry->y() + 1.2 * H / _container->scaleY());
    show.push_back(Tweens::delay(Tweens::to(entry, {{"y", _places[i]}}, 0.6, Easing::expoOut), 0.14 + 0.035 * i));
  }
  // The footer fades in only after the slowest entry has landed, and the transition flag falls
  // last.
  play(Tweens::serial({Tweens::parallel(show), Tweens::to(_footer, {{"alpha", 1}}, 0.2),
                       Tweens::func([life] {
                         if (life.expired()) return;
                         if (auto d = Vesk::model().viewDeck()) d->isTransition = false;
                       })}));
}

// Entry 3 leaves the deck open when there is no copy to work on, entry 5 keeps it open under the
// tutorial, and the others go to their scene and close it. Taps are ignored once closing has
// begun.
void ViewDeckSprite::selectEntry(int index) {
  auto deck = Vesk::model().viewDeck();
  if (!deck || _closing || index < 0 || index >= static_cast<int>(_entries.size())) return;
  deck->isTransition = true;
  auto entry = _entries[index];
  play(Tweens::serial({Tweens::fromTo(entry, {{"brightness", 1.2}}, {{"brightness", 0}}, 0.2, Easing::cubicOut),
                       Tweens::fromTo(entry, {{"brightness", 1.2}}, {{"brightness", 0}}, 0.2, Easing::cubicOut)}));
  // Must be set before close(), which reads it to hold the chosen entry back.
  deck->setSelectedIndex(index);
  VESK_SOUND(sineMiddium);

  if (index == 3) {
    auto order = Vesk::model().order();
    auto copy = order ? order->currentCopyPath() : std::nullopt;
    if (!copy || !runtime::services::Files::isDirectory(*copy)) {
      Vesk::model().alert(VeskStr::getStringById("057"), VeskStr::getStringById("058"));
      deck->isTransition = false;
      return;
    }
    gotoPath("shopping/setting");
    close();
    return;
  }
  if (index == 5) {
    // The swipe tutorial of the mode over the open deck, whether seen before or not.
    auto custom = Vesk::model().custom();
    // isTransition stays raised after this method returns; done is what lowers it. It captures
    // nothing and asks the model afresh, so it does not depend on this sprite.
    auto done = [] {
      if (auto d = Vesk::model().viewDeck()) d->isTransition = false;
    };
    std::shared_ptr<tutorial::TutorialSprite> swipe;
    if (custom && custom->mode() == "sunglass")
      swipe = std::make_shared<tutorial::SunglassTutorialSprite>(done);
    else
      swipe = std::make_shared<tutorial::TutorialSprite>(done);
    if (auto stage = Vesk::stage()) stage->addChild(swipe);
    return;
  }
  gotoPath(entryPath(index));
  close();
}

void ViewDeckSprite::hide() {
  if (!stage()) return;
  // With -1 no entry matches in close(), so all six leave in the plain stagger.
  if (auto deck = Vesk::model().viewDeck()) deck->setSelectedIndex(-1);
  close();
}

// Runs once per showing: _closing blocks a second call until release() resets it.
void ViewDeckSprite::close() {
  if (_closing || !stage()) return;
  _closing = true;
  auto deck = Vesk::model().viewDeck();
  if (deck) deck->isTransition = true;
  const double H = stageHeight();
  if (_footer) _footer->setTouchable(false);
  for (auto& e : _entries) e->setTouchable(false);
  const int selected = deck ? deck->selectedIndex() : -1;
  std::vector<TweenPtr> out;
  for (int i = 0; i < static_cast<int>(_entries.size()); ++i) {
    auto& entry = _entries[i];
    // The lowest entry leaves first, at 0.09, and the top one at 0.24. A chosen entry waits until
    // 0.3 and so leaves last, ending at 0.6, while the sheet starts fading at 0.5 and is gone at
    // 0.9.
    const double delay = i == selected ? 0.3 : 0.24 - 0.03 * i;
    out.push_back(Tweens::delay(
        Tweens::to(entry, {{"y", entry->y() + 1.2 * H / _container->scaleY()}}, 0.3, Easing::cubicIn), delay));
  }
  if (_footer) out.push_back(Tweens::to(_footer, {{"alpha", 0}}, 0.3));
  out.push_back(Tweens::delay(Tweens::to(_background, {{"alpha", 0}}, 0.4, Easing::expoIn), 0.5));
  std::weak_ptr<int> life = _life;
  play(Tweens::serial({Tweens::parallel(out), Tweens::func([this, life] {
                         if (life.expired()) return;
                         if (_background) {
                           _background->removeFromParent();
                           _background->graphics().clear();
                         }
                         for (auto& e : _entries) e->removeFromParent();
                         if (_container) _container->removeFromParent();
                         // Holds the sprite until this callback ends, since the parent may have
                         // had the last reference.
                         auto self = sharedAs<ViewDeckSprite>();
                         removeFromParent();
                         if (auto d = Vesk::model().viewDeck()) {
                           d->isTransition = false;
                           d->setIsShowing(false);
                         }
                       })}));
}

// Also runs when the sprite is taken off the stage without close(), so it removes the children
// itself. _tweens is not cleared, because this can run inside the closing tween's last step;
// setUp() empties it next time.
void ViewDeckSprite::release() {
  Vesk::model().setTouchEnabled(true);
  for (std::size_t i = 0; i < _entries.size(); ++i)
    _entries[i]->removeEventListener(runtime::events::MouseEvent::CLICK, _entryListeners[i]);
  _entryListeners.clear();
  _entries.clear();
  _places.clear();
  if (_footer) _footer->removeFromParent();
  _footer.reset();
  if (_background) _background->removeFromParent();
  _background.reset();
  if (_container) _container->removeFromParent();
  _container.reset();
  _closing = false;
}

}  // namespace vesk::display
