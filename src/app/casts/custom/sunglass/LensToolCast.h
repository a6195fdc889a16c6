#pragma once

#include <memory>

#include "app/core/casts/VeskCast.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::core::display {
class DisposableSprite;
}

namespace vesk::casts::custom::sunglass {

// A lens tool's screen: its canvas at index 0 of the canvas container and its bar in the tool
// UI layer; finish composes, commits and goes to the part index, the 3D preview composes
// without committing, back asks before leaving the lens editor.
class LensToolCast : public core::casts::VeskCast {
 public:
  LensToolCast();
  ~LensToolCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::shared_ptr<core::display::DisposableSprite>& bar() const { return _bar; }

  // The tool's work drawn into the working lens print (committed print + work).
  virtual void compose() = 0;

 protected:
  virtual std::shared_ptr<core::display::DisposableSprite> makeBar() = 0;
  virtual framework::command::CommandPtr hideBar() = 0;
  virtual std::shared_ptr<runtime::display::DisplayObject> canvas() = 0;
  // Whether finish is refused now beyond an open panel (an object under a finger); asked first.
  virtual bool okBlocked() const { return false; }
  // After the commit of finish: the tool's layer emptied.
  virtual void afterCommit() = 0;
  // Back confirmed with yes, before the editor is left.
  virtual void onLeave() {}
  // Run on entry once the canvas is in place and before the bar comes (none by default).
  virtual framework::command::CommandPtr entryCommand() { return nullptr; }

 private:
  std::shared_ptr<core::display::DisposableSprite> _bar;
  framework::models::Handler _composeHandler;
  bool _listening = false;
};

}  // namespace vesk::casts::custom::sunglass
