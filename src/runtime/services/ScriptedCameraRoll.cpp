/*
 * Plays a camera roll from scripted answers. A browse is open from browseForImage() until its
 * answer is delivered, and answered from the moment answer() accepts one. Queued and direct
 * answers both go through answer(), which posts the delivery to the loop.
 */
#include "runtime/services/ScriptedCameraRoll.h"

#include <stdexcept>

namespace runtime::services {

bool ScriptedCameraRoll::browseForImage(Callbacks callbacks) {
  // An answer accepted but not yet delivered still blocks a new browse, because open_ falls only
  // in the posted task.
  if (!supported_ || open_) return false;
  open_ = true;
  answered_ = false;
  ++browses_;
  callbacks_ = std::move(callbacks);
  if (!queued_.empty()) {
    Answer a = std::move(queued_.front());
    queued_.pop_front();
    answer(std::move(a));
  }
  return true;
}

void ScriptedCameraRoll::queueSelect(MediaPick pick) { enqueue({Answer::Kind::Select, std::move(pick), {}}); }
void ScriptedCameraRoll::queueCancel() { enqueue({Answer::Kind::Cancel, {}, {}}); }
void ScriptedCameraRoll::queueError(std::string message) { enqueue({Answer::Kind::Error, {}, std::move(message)}); }

void ScriptedCameraRoll::enqueue(Answer a) {
  // Goes straight to a waiting browse; otherwise the answer is kept for a later one.
  if (open_ && !answered_ && queued_.empty())
    answer(std::move(a));
  else
    queued_.push_back(std::move(a));
}

void ScriptedCameraRoll::select(MediaPick pick) { answer({Answer::Kind::Select, std::move(pick), {}}); }
void ScriptedCameraRoll::cancel() { answer({Answer::Kind::Cancel, {}, {}}); }
void ScriptedCameraRoll::fail(std::string message) { answer({Answer::Kind::Error, {}, std::move(message)}); }

void ScriptedCameraRoll::answer(Answer a) {
  if (!open_ || answered_) throw std::logic_error("ScriptedCameraRoll: no browse is waiting for an answer");
  // Set at once, before delivery, so a second select(), cancel() or fail() for the same browse
  // throws.
  answered_ = true;
  Callbacks cb = std::move(callbacks_);
  callbacks_ = {};
  std::weak_ptr<bool> alive = alive_;
  loop_.post([this, alive, cb, a] {
    if (alive.expired()) return;
    // Cleared before the callback, so a handler can start the next browse from inside it.
    open_ = false;
    switch (a.kind) {
      case Answer::Kind::Select:
        if (cb.select) cb.select(a.pick);
        break;
      case Answer::Kind::Cancel:
        if (cb.cancel) cb.cancel();
        break;
      case Answer::Kind::Error:
        if (cb.error) cb.error(a.message);
        break;
    }
  });
}

}  // namespace runtime::services
