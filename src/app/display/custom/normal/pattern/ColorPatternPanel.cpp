/*
 * Lets the customer pick a colour set and turn its colours, with one disc per set. _angles counts
 * quarter turns for each set, not degrees, and restAngle converts a count to the disc's rotation.
 * onItem either adds a turn to the chosen disc or moves the choice to another, then reports set,
 * count and scroll position. While a tutorial model is being listened to, its PATTERN_ROTATE event
 * starts rotateDemo, which writes to the texture model directly instead of going through the
 * callback.
 */
#include "app/display/custom/normal/pattern/ColorPatternPanel.h"

#include <cmath>

#include "app/Vesk.h"
#include "app/datas/custom/ColorPattern.h"
#include "app/events/TutorialEvent.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/TextureModel.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::normal::pattern {

using datas::custom::ColorPattern;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
constexpr std::uint32_t WHITE = 0xFFFFFF;
// The chosen disc pops from this fraction of its size back to its size.
constexpr double POP_FROM = 1 / 1.44;

// Whole turns drop out: a count of 5 is 450 degrees and rests at 90.
double restAngle(std::uint32_t count) { return static_cast<double>((count * 90) % 360); }

// The angle nearest to `from` that shows `to` (the display keeps angles within -180 to 180).
double nearestTurn(double from, double to) {
  // Adding 540 keeps the outer fmod's input positive, so diff lies from -180 up to but not
  // including 180. From 0 to 270 gives 810, then 90, then -90: the disc goes a quarter back
  // instead of three quarters forward.
  const double diff = std::fmod(std::fmod(to - from, 360) + 540, 360) - 180;
  return from + diff;
}
}  // namespace

ColorPatternPanel::ColorPatternPanel(OnSelect onSelect, std::string current, std::uint32_t angle, double scrollY)
    : BottomPanel("PatternPanelAsset", scrollY, "_container"),
      _onSelect(std::move(onSelect)),
      _chosen(ColorPattern::getIndexByPattern(current)),
      _chosenAngle(angle),
      _angles(ColorPattern::patternNameList().size(), 0) {
  // A negative index means the set was not found: no disc is marked and all counts start at 0.
  if (_chosen >= 0) _angles[_chosen] = angle;
  _rotateHandler = framework::models::makeHandler([this] { rotateDemo(); });
}

std::shared_ptr<runtime::display::DisplayObject> ColorPatternPanel::disc(int index) const {
  return asset()->child("_container/_pattern" + std::to_string(index));
}

std::vector<std::shared_ptr<runtime::display::DisplayObject>> ColorPatternPanel::items() {
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> out;
  for (std::size_t i = 0; i < _angles.size(); ++i) out.push_back(disc(static_cast<int>(i)));
  return out;
}

void ColorPatternPanel::prepare() {
  const auto names = ColorPattern::patternNameList();
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    const auto colors = ColorPattern::getPattern(names[i]);
    const std::string base = "_container/_pattern" + std::to_string(i);
    for (int j = 0; j < 4; ++j)
      if (colors[j] != WHITE) asset()->child(base + "/_color" + std::to_string(j))->setTint(colors[j], 1);
    // All marks are cleared here; markCurrent then shows the chosen one.
    showMark(i, false);
    disc(i)->setRotation(restAngle(_angles[i]));
  }
  if (auto tutorial = Vesk::model().tutorial()) {
    tutorial->add(events::TutorialEvent::PATTERN_ROTATE, _rotateHandler);
    // Remembers the very model the handler was added to, so dispose removes it there even if the
    // global model holds another tutorial by then.
    _listened = tutorial;
  }
}

void ColorPatternPanel::dispose() {
  // The handler captures a bare this, so it must leave the model before the panel goes away.
  if (auto tutorial = _listened.lock()) tutorial->remove(events::TutorialEvent::PATTERN_ROTATE, _rotateHandler);
  _listened.reset();
  if (_turn) _turn->stop();
  if (_demo) _demo->stop();
  BottomPanel::dispose();
}

void ColorPatternPanel::showMark(int index, bool on) {
  const std::string base = "_container/_pattern" + std::to_string(index);
  asset()->child(base + "/_selected")->setAlpha(on ? 1 : 0);
  asset()->child(base + "/_rotate_icon")->setVisible(on);
}

void ColorPatternPanel::markCurrent() {
  if (_chosen >= 0) showMark(_chosen, true);
}

// Returns the tween without playing it. The target is worked out from the disc's rotation at the
// time of this call, so call it just before the turn is to start.
runtime::tween::TweenPtr ColorPatternPanel::turnTo(int index, std::uint32_t count, double seconds) {
  auto d = disc(index);
  return Tweens::to(d, {{"rotation", nearestTurn(d->rotation(), restAngle(count))}}, seconds, Easing::backOut);
}

void ColorPatternPanel::onItem(int index) {
  media::VeskSound::clcikHigh();
  if (_chosen >= 0) showMark(_chosen, false);
  auto d = disc(index);
  if (index == _chosen) {
    // The count is not wrapped at 4. Going from 3 to 4, restAngle falls from 270 to 0, and
    // nearestTurn still moves the disc one quarter forward, from -90 to 0.
    _chosenAngle = ++_angles[index];
    if (_turn) _turn->stop();
    d->setMouseEnabled(false);
    std::weak_ptr<runtime::display::DisplayObject> weak = d;
    _turn = Tweens::serial({turnTo(index, _chosenAngle, 0.2), Tweens::func([weak] {
                              if (auto s = weak.lock()) s->setMouseEnabled(true);
                            })});
    _turn->play();
  } else {
    _chosenAngle = _angles[index];
    const double rest = restAngle(_angles[index]);
    d->setScale(POP_FROM);
    // The disc swings its last 30 degrees into place. The rotation is read back for nearestTurn
    // because the display may hold it differently: at rest 270 it is set to 240, reads as -120 and
    // ends at -90.
    d->setRotation(rest - 30);
    Tweens::parallel({Tweens::to(d, {{"scale", 1}}, 0.2, Easing::backOut),
                      Tweens::to(d, {{"rotation", nearestTurn(d->rotation(), rest)}}, 0.2, Easing::backOut)})
        ->play();
  }
  _chosen = index;
  showMark(_chosen, true);
  if (_onSelect) _onSelect(ColorPattern::patternNameList()[index], _chosenAngle, scrollPosition());
}

void ColorPatternPanel::rotateDemo() {
  auto texture = Vesk::model().custom()->texture();
  texture->colorPatternScrollY = scrollPosition();
  std::vector<runtime::tween::TweenPtr> steps;
  // The panel owns _demo, which owns these steps; a strong pointer in them would keep the panel
  // alive in a cycle.
  std::weak_ptr<ColorPatternPanel> weak = sharedAs<ColorPatternPanel>();
  // Four quarter turns, one every 0.4 seconds, bring the first disc back to its rest at 0 degrees.
  for (std::uint32_t n = 1; n <= 4; ++n) {
    steps.push_back(Tweens::func([weak, n] {
      auto self = weak.lock();
      if (!self) return;
      auto t = Vesk::model().custom()->texture();
      t->setColorPattern(ColorPattern::patternNameList().front());
      t->setAngle(n);
      // The fourth turn stores 0, so a later tap on this disc counts on from an unturned set.
      self->_angles[0] = n % 4;
      self->turnTo(0, n, 0.4)->play();
    }));
    steps.push_back(Tweens::wait(0.4));
  }
  if (_demo) _demo->stop();
  _demo = Tweens::serial(std::move(steps));
  _demo->play();
}

}  // namespace vesk::display::custom::normal::pattern
