/*
 * Plays a short flash and frame animation over a cell, then removes itself. create() lays out a
 * glow and four bars, and atAddedCommand() collapses the bars and starts one self-running
 * timeline. Its last step takes the sprite off its parent and calls destroy(), which lets go of
 * the parts.
 */
#include "app/display/menu/GlassSelectEffectCast.h"

#include "app/Vesk.h"
#include "app/framework/command/PlayTween.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::menu {

using runtime::tween::Easing;
using runtime::tween::Tweens;

void GlassSelectEffectCast::create() {
  _glow = std::make_shared<framework::display::FlexibleQuad>(WIDTH, HEIGHT, 0xFFFFFF);
  _glow->setAlpha(0.8);
  _glow->setBlendMode(runtime::bitmap::BlendMode::Add);
  _top = std::make_shared<runtime::display::Quad>(WIDTH, BAR, Vesk::BASE_COLOR);
  _left = std::make_shared<runtime::display::Quad>(BAR, HEIGHT, Vesk::BASE_COLOR);
  _bottom = std::make_shared<runtime::display::Quad>(WIDTH, BAR, Vesk::BASE_COLOR);
  // The lower bar sits inside the cell, at 425 - 16 = 409; the right one likewise starts at 834.
  _bottom->setY(HEIGHT - BAR);
  _right = std::make_shared<runtime::display::Quad>(BAR, HEIGHT, Vesk::BASE_COLOR);
  _right->setX(WIDTH - BAR);
  for (const auto& child : {std::static_pointer_cast<runtime::display::DisplayObject>(_glow),
                            std::static_pointer_cast<runtime::display::DisplayObject>(_top),
                            std::static_pointer_cast<runtime::display::DisplayObject>(_left),
                            std::static_pointer_cast<runtime::display::DisplayObject>(_bottom),
                            std::static_pointer_cast<runtime::display::DisplayObject>(_right)})
    addChild(child);
  // The flash lies over the cell for its whole life and must not catch touches meant for what is
  // below.
  setTouchable(false);
}

framework::command::CommandPtr GlassSelectEffectCast::atAddedCommand() {
  for (const auto& bar : {_top, _bottom}) bar->setScaleX(0);
  for (const auto& bar : {_left, _right}) bar->setScaleY(0);
  // The timeline holds the sprite weakly, so a flash dropped early is not kept alive until the
  // last step.
  std::weak_ptr<GlassSelectEffectCast> weak = sharedAs<GlassSelectEffectCast>();
  // Played on its own: the flash outlives the selection that added it.
  Tweens::parallel({
      Tweens::to(_glow, {{"alpha", 0}}, 1.2, Easing::cubicOut),
      Tweens::delay(Tweens::parallel({Tweens::to(_top, {{"scaleX", 1}}, 0.1, Easing::sineIn),
                                      Tweens::to(_left, {{"scaleY", 1}}, 0.1, Easing::sineIn)}),
                    0.1),
      Tweens::delay(Tweens::parallel({Tweens::to(_bottom, {{"scaleX", 1}}, 0.2, Easing::sineOut),
                                      Tweens::to(_right, {{"scaleY", 1}}, 0.2, Easing::sineOut)}),
                    0.3),
      Tweens::delay(Tweens::parallel({Tweens::to(_top, {{"scaleX", 0}, {"x", WIDTH}}, 0.1, Easing::sineIn),
                                      Tweens::to(_left, {{"scaleY", 0}, {"y", HEIGHT}}, 0.1, Easing::sineIn)}),
                    1.7),
      Tweens::delay(
          Tweens::parallel({Tweens::to(_bottom, {{"scaleX", 0}, {"x", WIDTH}}, 0.2, Easing::sineOut),
                            Tweens::to(_right, {{"scaleY", 0}, {"y", HEIGHT}}, 0.2, Easing::sineOut)}),
          1.9),
      Tweens::delay(Tweens::func([weak] {
                      if (auto self = weak.lock()) {
                        // The locked pointer keeps the sprite alive between leaving its parent and
                        // destroy().
                        self->removeFromParent();
                        self->destroy();
                      }
                    }),
                    LIFE),
  })->play();
  // The caller gets no command to run or wait for.
  return nullptr;
}

void GlassSelectEffectCast::destroy() {
  // The accessors return null pointers from here on.
  removeChildren();
  _glow.reset();
  _top.reset();
  _left.reset();
  _bottom.reset();
  _right.reset();
}

}  // namespace vesk::display::menu
