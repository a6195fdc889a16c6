#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "app/framework/command/Command.h"
#include "runtime/tween/SerialTween.h"

namespace vesk::framework::command {

// Plays its tweens one after another as one serial group, built once; completes when the
// group has finished. Executed again, it plays the same group again.
class PlayTween : public Command {
 public:
  explicit PlayTween(std::vector<runtime::tween::TweenPtr> tweens);
  template <typename... T>
    requires(sizeof...(T) > 0 && (std::is_convertible_v<T, runtime::tween::TweenPtr> && ...))
  explicit PlayTween(T&&... tweens) : PlayTween(std::vector<runtime::tween::TweenPtr>{std::forward<T>(tweens)...}) {}
  ~PlayTween() override;

  void execute() override;

  const std::shared_ptr<runtime::tween::SerialTween>& tween() const { return _group; }

 private:
  std::shared_ptr<runtime::tween::SerialTween> _group;
};

}  // namespace vesk::framework::command
