#pragma once

#include <memory>
#include <vector>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/command/Command.h"
#include "app/framework/models/AbstractModel.h"
#include "app/framework/models/Subscriptions.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::sunglass::paint {

// The lens pen's bar: the width sheet, clear, the copy panel and close (commit and back to
// the tool menu). Buttons act on the press.
class PaintTool : public core::display::DisposableSprite {
 public:
  static constexpr const char* BUTTONS[4] = {"_pen", "_reset", "_refrect", "_close"};

  PaintTool();
  ~PaintTool() override;

  void init() override;
  void dispose() override;
  framework::command::CommandPtr getHideTween();

  std::shared_ptr<runtime::display::DisplayObject> button(int index) const;
  // The frame the width icon on _pen shows: 1 light, 2 regular, 3 bold.
  int penFrame() const;
  void press(int index);

 private:
  void listen(bool on);
  void onMode();
  void showPenFrame();

  runtime::artwork::ArtworkClipPtr _asset;
  runtime::artwork::ArtworkClipPtr _penIcon;
  std::vector<runtime::events::Listener> _buttonListeners;
  framework::models::Handler _modeHandler, _hideHandler, _showHandler;
  framework::models::Subscriptions _subscriptions;
};

}  // namespace vesk::display::custom::sunglass::paint
