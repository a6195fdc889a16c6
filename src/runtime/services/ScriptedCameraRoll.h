#pragma once

#include <deque>
#include <memory>
#include <string>

#include "runtime/core/MainLoop.h"
#include "runtime/services/CameraRoll.h"

namespace runtime::services {

// A test's camera roll: each browse takes the next scripted answer (a pick, a cancel or an
// error) and delivers it from the loop. Without a scripted answer the browse stays open until
// the test calls select(), cancel() or fail().
class ScriptedCameraRoll : public CameraRoll {
 public:
  explicit ScriptedCameraRoll(core::MainLoop& loop, bool supported = true) : loop_(loop), supported_(supported) {}

  bool supportsBrowseForImage() const override { return supported_; }
  bool browseForImage(Callbacks callbacks) override;
  bool browsing() const override { return open_; }

  void setSupported(bool supported) { supported_ = supported; }
  // Scripted answers for the next browses, in order; the first answers a browse that is
  // waiting for one already.
  void queueSelect(MediaPick pick);
  void queueCancel();
  void queueError(std::string message);
  // Scripted answers no browse has taken yet.
  int queued() const { return static_cast<int>(queued_.size()); }
  // Answers the open browse now (delivered from the loop).
  void select(MediaPick pick);
  void cancel();
  void fail(std::string message);

  int browseCount() const { return browses_; }

 private:
  struct Answer {
    enum class Kind { Select, Cancel, Error } kind;
    MediaPick pick;
    std::string message;
  };
  void answer(Answer a);
  void enqueue(Answer a);

  core::MainLoop& loop_;
  bool supported_;
  bool open_ = false;
  bool answered_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int browses_ = 0;
  Callbacks callbacks_;
  std::deque<Answer> queued_;
};

}  // namespace runtime::services
