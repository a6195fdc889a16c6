/*
 * Takes one panel from closed corners through unfolding and a zone choice to its removal. The
 * sixteen points in _points are the state that the corner tweens write by name, and each write is
 * copied on to the quads. The added command attaches the pictures, clears away an earlier panel,
 * unfolds, and only then adds the tappable zones. A choice stores its value before starting the
 * removal, because the removed command picks its fold by that value. A weak reference shared by
 * the panels names the newest one, and destroy releases whoever waited for this one to go.
 */
#include "app/casts/menu/part/index/PartSelectPanelCast.h"

#include <cstdio>

#include "app/Vesk.h"
#include "app/assets/PngCustomAsset.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/InsertByFunc.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "runtime/core/MainLoop.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::menu::part::index {

using framework::command::CommandPtr;
using runtime::geom::Point;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {

// Corners are local to their quad, so these offsets make each pair meet at its hinge: quad 0 ends
// at 0 + 270 and quad 1 starts at 270; quads 2 and 3 meet at 810 in the same way.
constexpr double QUAD_X[4] = {0, 270, 540, 810};
constexpr double ZONE_X[3] = {0, 540, 810};
constexpr double ZONE_W[3] = {540, 270, 270};
// Zone centres: 0 + 540 / 2 = 270, 540 + 270 / 2 = 675 and 810 + 270 / 2 = 945. They must move
// along with ZONE_X and ZONE_W.
constexpr double LABEL_X[3] = {270, 675, 945};
// The rules are 4 wide, so starting 2 early centres them on the zone borders at 540 and 810.
constexpr double RULE_X[2] = {538, 808};
const char* const ZONE_NAMES[3] = {PartSelectPanelCast::BOTH, PartSelectPanelCast::LEFT, PartSelectPanelCast::RIGHT};

// Left-hinged quads (both-left, left) and right-hinged ones (both-right, right).
const PartSelectPanelCast::Corners LEFT_CLOSED{Point{270, 100}, Point{270, 200}, Point{270, 325}, Point{270, 225}};
const PartSelectPanelCast::Corners RIGHT_CLOSED{Point{0, 200}, Point{0, 100}, Point{0, 225}, Point{0, 325}};
// Gives the corner order used throughout: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
// Closed and folded shapes have all four x values on the hinge, so they have no width.
const PartSelectPanelCast::Corners OPEN{Point{0, 0}, Point{270, 0}, Point{0, 320}, Point{270, 320}};
const PartSelectPanelCast::Corners LEFT_FOLDED{Point{270, 0}, Point{270, 200}, Point{270, 320}, Point{270, 225}};
const PartSelectPanelCast::Corners RIGHT_FOLDED{Point{0, 200}, Point{0, 0}, Point{0, 225}, Point{0, 320}};

bool leftHinged(int quad) { return quad % 2 == 0; }

// Weak, so that being remembered here does not keep a removed panel alive.
std::weak_ptr<PartSelectPanelCast>& open() {
  static std::weak_ptr<PartSelectPanelCast> panel;
  return panel;
}

// One white zone picture for every panel of the run.
const std::shared_ptr<runtime::display::Texture>& zoneTexture() {
  static std::shared_ptr<runtime::display::Texture> texture;
  // As wide as the widest zone; the two side zones are narrowed to 270 with setWidth.
  if (!texture) texture = runtime::display::Texture::fromColor(540, 320, 0xFFFFFFFF);
  return texture;
}

// Names of the 16 points, made once.
const std::string& pointName(int index, bool x) {
  static const auto names = [] {
    std::array<std::array<std::string, 2>, 16> n;
    // Written by snprintf: the release build warns falsely on string concatenation here.
    char text[8];
    for (int i = 0; i < 16; ++i) {
      std::snprintf(text, sizeof text, "p%dx", i);
      n[i][0] = text;
      std::snprintf(text, sizeof text, "p%dy", i);
      n[i][1] = text;
    }
    return n;
  }();
  return names[index][x ? 0 : 1];
}

}  // namespace

PartSelectPanelCast::PartSelectPanelCast(std::string type, Callback callback)
    : _type(std::move(type)), _callback(std::move(callback)) {}

PartSelectPanelCast::~PartSelectPanelCast() = default;

const PartSelectPanelCast::Corners& PartSelectPanelCast::closedCorners(int quad) {
  return leftHinged(quad) ? LEFT_CLOSED : RIGHT_CLOSED;
}
const PartSelectPanelCast::Corners& PartSelectPanelCast::openCorners(int) { return OPEN; }
const PartSelectPanelCast::Corners& PartSelectPanelCast::foldedCorners(int quad) {
  return leftHinged(quad) ? LEFT_FOLDED : RIGHT_FOLDED;
}

// Any type other than INNER counts as outer. INNER with LEFT gives "inner_left".
std::string PartSelectPanelCast::editPartFor(const std::string& type, const std::string& zone) {
  return (type == INNER ? "inner_" : "outer_") + zone;
}

// A panel that is still folding away is returned too, as long as it has a parent; callers tell it
// apart by _removing.
std::shared_ptr<PartSelectPanelCast> PartSelectPanelCast::openPanel() {
  auto panel = open().lock();
  // A panel that went with its screen is forgotten.
  if (panel && !panel->parent()) {
    open().reset();
    return nullptr;
  }
  return panel;
}

void PartSelectPanelCast::create() {
  const bool inner = _type == INNER;
  for (int q = 0; q < 4; ++q) {
    _quads[q] = std::make_shared<framework::display::FlexibleQuad>(540, HEIGHT, Vesk::BASE_COLOR);
    _quads[q]->setX(QUAD_X[q]);
    _quads[q]->setTouchable(false);
    const auto& closed = closedCorners(q);
    // Four points per quad in a row: corner 1 of quad 2 is point 2 * 4 + 1 = 9, which tweens reach
    // as "p9x" and "p9y".
    for (int c = 0; c < 4; ++c) _points[q * 4 + c] = closed[c];
  }
  copyPoints();
  for (int r = 0; r < 2; ++r) {
    _rules[r] = std::make_shared<runtime::display::Quad>(4, HEIGHT, 0xFFFFFF);
    _rules[r]->setX(RULE_X[r]);
    _rules[r]->setAlpha(0);
    _rules[r]->setTouchable(false);
  }
  const std::string prefix = inner ? "inner_" : "outer_";
  for (int l = 0; l < 3; ++l) {
    _labels[l] = std::make_shared<runtime::display::Image>(assets::PngCustomAsset::getTextureByName(prefix + ZONE_NAMES[l]));
    // With the pivot in the middle, setPosition places the label's centre and the scale tweens
    // grow and shrink it around that centre.
    _labels[l]->setPivotX(_labels[l]->width() / 2);
    _labels[l]->setPivotY(_labels[l]->height() / 2);
    _labels[l]->setPosition(LABEL_X[l], 160);
    _labels[l]->setAlpha(0);
    _labels[l]->setScale(0.8);
    _labels[l]->setTouchable(false);
  }
  for (int z = 0; z < 3; ++z) {
    _zones[z] = std::make_shared<framework::display::CastButton>(zoneTexture());
    _zones[z]->setBlendMode(runtime::bitmap::BlendMode::Add);
    _zones[z]->setX(ZONE_X[z]);
    _zones[z]->setWidth(ZONE_W[z]);
    _zones[z]->setAlpha(0);
    _zones[z]->setScaleWhenDown(1);
    // The panel owns the button and the button owns this function, so a shared pointer in it would
    // form a cycle that never frees the panel.
    std::weak_ptr<PartSelectPanelCast> weak = sharedAs<PartSelectPanelCast>();
    _zones[z]->onTriggered = [weak, z](framework::display::CastButton&) {
      if (auto self = weak.lock()) self->choose(z);
    };
  }
}

void PartSelectPanelCast::copyPoints() {
  for (int q = 0; q < 4; ++q) {
    // Points can be set by name before create has made the quads; create copies them all once it
    // has filled them with the closed corners.
    if (!_quads[q]) continue;
    for (int c = 0; c < 4; ++c) _quads[q]->setVertexPosition(c, _points[q * 4 + c].x, _points[q * 4 + c].y);
  }
}

// Parses "p10y" to 10 with isX false. It returns -1 for other names, including "p16x", and the
// property methods then hand the name to the base class. isX is written only on success.
int PartSelectPanelCast::pointIndex(std::string_view name, bool& isX) {
  if (name.size() < 3 || name.front() != 'p') return -1;
  const char axis = name.back();
  if (axis != 'x' && axis != 'y') return -1;
  int index = 0;
  for (char ch : name.substr(1, name.size() - 2)) {
    if (ch < '0' || ch > '9') return -1;
    index = index * 10 + (ch - '0');
  }
  if (index >= 16) return -1;
  isX = axis == 'x';
  return index;
}

void PartSelectPanelCast::setProperty(std::string_view name, double value) {
  bool isX = false;
  const int i = pointIndex(name, isX);
  if (i < 0) return CastSprite::setProperty(name, value);
  (isX ? _points[i].x : _points[i].y) = value;
  copyPoints();
}

double PartSelectPanelCast::getProperty(std::string_view name) const {
  bool isX = false;
  const int i = pointIndex(name, isX);
  if (i < 0) return CastSprite::getProperty(name);
  return isX ? _points[i].x : _points[i].y;
}

// Only the listed corners get a target, so two tweens can move different edges of one quad at
// overlapping times without writing the same points.
runtime::tween::TweenPtr PartSelectPanelCast::moveCorners(int quad, std::initializer_list<int> corners, const Corners& to,
                                                          double seconds, double delay, bool foldEase) {
  runtime::tween::Values values;
  for (int c : corners) {
    values.emplace_back(pointName(quad * 4 + c, true), to[c].x);
    values.emplace_back(pointName(quad * 4 + c, false), to[c].y);
  }
  auto self = sharedAs<PartSelectPanelCast>();
  return Tweens::delay(Tweens::to(self, std::move(values), seconds, foldEase ? Easing::cubicOut : Easing::quartOut), delay);
}

runtime::tween::TweenPtr PartSelectPanelCast::fold(int quad, double delay) {
  return moveCorners(quad, {0, 1, 2, 3}, foldedCorners(quad), 0.1, delay, true);
}

runtime::tween::TweenPtr PartSelectPanelCast::fade(const std::shared_ptr<runtime::display::DisplayObject>& target,
                                                   double delay) {
  return Tweens::delay(Tweens::to(target, {{"alpha", 0}, {"scale", 0.8}}, 0.1, Easing::cubicIn), delay);
}

// The earlier panel must be read before this one takes its place in open(), or it would be lost.
// Null means there is nothing to wait for.
CommandPtr PartSelectPanelCast::removeOpenPanelCommand() {
  auto previous = openPanel();
  auto self = sharedAs<PartSelectPanelCast>();
  open() = self;
  if (!previous || previous == self) return nullptr;
  // One already folding away is waited for, never removed a second time.
  if (previous->_removing) {
    std::weak_ptr<PartSelectPanelCast> weakPrevious = previous;
    return std::make_shared<framework::command::Listen>(
        [weakPrevious](std::function<void()> fire) -> framework::command::Listen::Unsubscribe {
          // If the earlier panel is already gone, nobody would call fire later, so it is called at
          // once to let the unfolding go on.
          if (auto p = weakPrevious.lock()) p->_whenGone.push_back(fire);
          else fire();
          return [] {};
        },
        "removed");
  }
  return std::make_shared<framework::command::RemoveChild>(previous);
}

// The steps hold the panel weakly and look at _removing again, since a removal can begin while an
// earlier step is still waiting.
CommandPtr PartSelectPanelCast::atAddedCommand() {
  auto self = sharedAs<PartSelectPanelCast>();
  std::weak_ptr<PartSelectPanelCast> weak = self;
  auto list = std::make_shared<framework::command::list::SerialList>();
  list->addCommands([weak] {
    auto p = weak.lock();
    if (!p) return;
    for (auto& q : p->_quads) p->addChild(q);
    for (auto& r : p->_rules) p->addChild(r);
    for (auto& l : p->_labels) p->addChild(l);
  });
  list->addCommands(std::make_shared<framework::command::InsertByFunc>([weak]() -> CommandPtr {
    auto p = weak.lock();
    return p && !p->_removing ? p->removeOpenPanelCommand() : nullptr;
  }));
  list->addCommands(std::make_shared<framework::command::InsertByFunc>([weak]() -> CommandPtr {
    auto p = weak.lock();
    if (!p || p->_removing) return nullptr;
    std::vector<runtime::tween::TweenPtr> moves;
    // The both pair from 0 s (outer edges) and 0.12 s (hinge edges), the side pair 0.08 s later.
    for (int pair = 0; pair < 2; ++pair) {
      // The side pair's hinge edges start last, at 0.08 + 0.12 = 0.2 s, and end at 0.4 s, together
      // with the rules and labels.
      const double start = pair * 0.08;
      const int left = pair * 2, right = pair * 2 + 1;
      // Corners 0 and 2 are the outer edge of a left-hinged quad, while on a right-hinged one they
      // lie on the hinge; hence the swapped lists.
      moves.push_back(p->moveCorners(left, {0, 2}, OPEN, 0.2, start, false));
      moves.push_back(p->moveCorners(right, {1, 3}, OPEN, 0.2, start, false));
      moves.push_back(p->moveCorners(left, {1, 3}, OPEN, 0.2, start + 0.12, false));
      moves.push_back(p->moveCorners(right, {0, 2}, OPEN, 0.2, start + 0.12, false));
    }
    for (auto& r : p->_rules) moves.push_back(Tweens::delay(Tweens::to(r, {{"alpha", 1}}, 0.2, Easing::cubicOut), 0.2));
    for (auto& l : p->_labels)
      moves.push_back(Tweens::delay(Tweens::to(l, {{"alpha", 1}, {"scale", 1}}, 0.2, Easing::cubicOut), 0.2));
    auto play = std::make_shared<framework::command::PlayTween>(Tweens::parallel(std::move(moves)));
    // Kept so that atRemovedCommand can stop an unfolding that is still under way.
    p->_unfold = play->tween();
    return play;
  }));
  list->addCommands([weak] {
    if (auto p = weak.lock()) p->addZones();
  });
  return list;
}

void PartSelectPanelCast::addZones() {
  _unfold.reset();
  // A panel taken away while it unfolded never becomes tappable.
  if (_removing || !parent()) return;
  for (auto& z : _zones) addChild(z);
  _zonesLive = true;
}

void PartSelectPanelCast::choose(int zone) {
  // Takes one choice per panel: taps before the zones are added, after a first choice or during
  // removal do nothing.
  if (!_zonesLive || _value || _removing) return;
  // Must be set before the removal is executed: atRemovedCommand reads it to choose between the
  // plain fold and the one that goes on to the next menu.
  _value = ZONE_NAMES[zone];
  _zonesLive = false;
  for (auto& z : _zones) z->setTouchable(false);
  _removal = std::make_shared<framework::command::RemoveChild>(sharedAs<PartSelectPanelCast>());
  _removal->execute();
  if (_callback) _callback(*_value);
  media::VeskSound::sineMiddium();
}

CommandPtr PartSelectPanelCast::atRemovedCommand() {
  // Set first, so that later steps of the added command stop and a newer panel waits for this one
  // instead of removing it again.
  _removing = true;
  if (_unfold) {
    // Otherwise the unfolding and the fold would both write the same points.
    _unfold->stop();
    _unfold.reset();
  }
  for (auto& z : _zones) z->setTouchable(false);
  std::vector<runtime::tween::TweenPtr> steps;
  if (!_value) {
    for (auto& l : _labels) steps.push_back(fade(l, 0));
    for (auto& r : _rules) steps.push_back(fade(r, 0));
    steps.push_back(fold(0, 0.2));
    steps.push_back(fold(1, 0.2));
    steps.push_back(fold(2, 0.24));
    steps.push_back(fold(3, 0.24));
  } else {
    // The index serves both _zones and _labels, which share the order both, left, right.
    const int chosen = *_value == BOTH ? 0 : *_value == LEFT ? 1 : 2;
    steps.push_back(Tweens::fromTo(_zones[chosen], {{"alpha", 0.7}}, {{"alpha", 0}}, chosen == 0 ? 0.6 : 0.4,
                                   Easing::cubicOut));
    for (int l = 0; l < 3; ++l) steps.push_back(fade(_labels[l], l == chosen ? 0.8 : 0));
    for (auto& r : _rules) steps.push_back(fade(r, 0));
    // The chosen quads fold last, the others at 0.2 s.
    for (int q = 0; q < 4; ++q) {
      // Both owns quads 0 and 1; left (1) owns quad 2 and right (2) owns quad 3, hence chosen + 1.
      const bool mine = chosen == 0 ? q < 2 : q == chosen + 1;
      steps.push_back(fold(q, mine ? 1.0 : 0.2));
    }
    // Worked out now and captured by value, so the delayed step needs nothing from the panel.
    const std::string part = editPartFor(_type, *_value);
    steps.push_back(Tweens::delay(Tweens::func([part] {
                                    // The edit part is set before the menu change starts. Without
                                    // a custom model it is skipped, but the change still happens.
                                    if (auto custom = Vesk::model().custom()) custom->setEditPart(part);
                                    std::make_shared<framework::command::Goto>(Vesk::manager(), "menu/type")->execute();
                                  }),
                                  1.0));
  }
  return std::make_shared<framework::command::PlayTween>(Tweens::parallel(std::move(steps)));
}

void PartSelectPanelCast::destroy() {
  removeChildren();
  _zonesLive = false;
  // A newer panel may already have put itself here while this one folded; its entry must stay.
  if (open().lock().get() == this) open().reset();
  // Moved out before the calls, so that a callback reaching this panel cannot change the list
  // being walked.
  auto waiting = std::move(_whenGone);
  for (auto& fire : waiting) fire();
  // The removal that called this still runs: it is let go of once it has returned.
  if (_removal && runtime::core::MainLoop::hasCurrent())
    runtime::core::MainLoop::current().post([removal = std::move(_removal)] {});
}

}  // namespace vesk::casts::menu::part::index
