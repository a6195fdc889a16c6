#include "app/framework/command/PlayTween.h"

namespace vesk::framework::command {

PlayTween::PlayTween(std::vector<runtime::tween::TweenPtr> tweens)
    : _group(std::make_shared<runtime::tween::SerialTween>(std::move(tweens))) {}

PlayTween::~PlayTween() {
  // The engine holds a playing group; one left behind must not call back into a dead command.
  _group->setOnComplete(nullptr);
  if (_group->isPlaying()) _group->stop();
}

void PlayTween::execute() {
  Command::execute();
  std::weak_ptr<Command> weak = weak_from_this();
  const bool owned = !weak.expired();
  PlayTween* raw = this;
  _group->setOnComplete([weak, owned, raw] {
    std::shared_ptr<Command> keep;
    if (owned && !(keep = weak.lock())) return;
    raw->complete();
  });
  // A group stopped half-way would resume; a new execution starts from the beginning.
  _group->stop();
  _group->reset();
  _group->play();
}

}  // namespace vesk::framework::command
