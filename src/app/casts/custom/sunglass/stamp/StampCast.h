#pragma once

#include "app/casts/custom/sunglass/LensToolCast.h"
#include "runtime/artwork/ArtworkClip.h"

namespace vesk::display::custom::sunglass::stamp {
class StampTool;
}

namespace vesk::casts::custom::sunglass::stamp {

// "sunglass_custom/stamp": the stamps of the set in work laid on the lenses, with the dust box
// at the bottom edge. Finish and close commit the stamps and record their ids for the design.
class StampCast : public LensToolCast {
 public:
  StampCast();
  ~StampCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  std::shared_ptr<display::custom::sunglass::stamp::StampTool> tool() const;
  const runtime::artwork::ArtworkClipPtr& dust() const { return _dust; }
  void compose() override;

 protected:
  std::shared_ptr<core::display::DisposableSprite> makeBar() override;
  framework::command::CommandPtr hideBar() override;
  std::shared_ptr<runtime::display::DisplayObject> canvas() override;
  bool okBlocked() const override;
  void afterCommit() override;

 private:
  void listen(bool on);
  void slideDust();

  runtime::artwork::ArtworkClipPtr _dust;
  framework::models::Handler _slideHandler, _openHandler;
  bool _listening = false;
};

}  // namespace vesk::casts::custom::sunglass::stamp
