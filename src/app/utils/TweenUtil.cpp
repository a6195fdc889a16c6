#include "app/utils/TweenUtil.h"

#include "app/core/AppBindings.h"
#include "app/framework/scenes/SceneManager.h"
#include "runtime/tween/Tweens.h"

namespace vesk::utils {

using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {
// Read when the transition is built, as the casts choose their direction then.
bool fromHistoryBack() {
  auto manager = core::AppBindings::manager();
  return manager && manager->fromHistoryBack();
}
}  // namespace

void TweenUtil::trigerdEffect(const std::shared_ptr<runtime::display::DisplayObject>& target) {
  if (!target) return;
  Tweens::fromTo(target, {{"alpha", 1}}, {{"alpha", 0}}, FLASH_SECONDS, Easing::quadOut)->play();
}

std::shared_ptr<framework::command::PlayTween> TweenUtil::getInitTransitionTweenCommand(const Targets& targets) {
  const double width = core::AppBindings::stageWidth();
  const double from = fromHistoryBack() ? -width : width;
  std::vector<runtime::tween::TweenPtr> slides;
  for (const auto& t : targets) {
    if (t) slides.push_back(Tweens::fromTo(t, {{"x", from}}, {{"x", 0}}, TRANSITION_SECONDS, Easing::cubicInOut));
  }
  return std::make_shared<framework::command::PlayTween>(
      std::vector<runtime::tween::TweenPtr>{Tweens::parallel(std::move(slides))});
}

std::shared_ptr<framework::command::PlayTween> TweenUtil::getGotoTransitionCommand(const Targets& targets) {
  const double width = core::AppBindings::stageWidth();
  const double to = fromHistoryBack() ? width : -width;
  std::vector<runtime::tween::TweenPtr> slides;
  for (const auto& t : targets) {
    if (!t) continue;
    // By name, as the tween sets it, so that an object with its own x starts where the slide does.
    t->setProperty("x", 0);
    slides.push_back(Tweens::to(t, {{"x", to}}, TRANSITION_SECONDS, Easing::cubicInOut));
  }
  return std::make_shared<framework::command::PlayTween>(
      std::vector<runtime::tween::TweenPtr>{Tweens::parallel(std::move(slides))});
}

}  // namespace vesk::utils
