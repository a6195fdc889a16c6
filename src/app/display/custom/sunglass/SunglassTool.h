#pragma once

#include <memory>
#include <vector>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/command/Command.h"
#include "app/framework/models/AbstractModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/tween/Tween.h"

namespace vesk::display::custom::sunglass {

// The lens tool menu's bar: pen, stamp, text and photo, acting on the press. A committed set
// whose stamp restrictions hold "02" greys out all but the stamp button.
class SunglassTool : public core::display::DisposableSprite {
 public:
  static constexpr const char* BUTTONS[4] = {"_pen", "_stamp", "_text", "_upload"};

  SunglassTool();
  ~SunglassTool() override;

  void init() override;
  void dispose() override;

  // The show transition, played by its caller once the bar is on the stage.
  runtime::tween::TweenPtr getShowTween();
  framework::command::CommandPtr getHideTween();

  std::shared_ptr<runtime::display::DisplayObject> button(int index) const;
  void press(int index);

 private:
  void listen(bool on);

  runtime::artwork::ArtworkClipPtr _asset;
  std::vector<runtime::events::Listener> _buttonListeners;
  framework::models::Handler _hideHandler, _showHandler;
  bool _listening = false;
};

}  // namespace vesk::display::custom::sunglass
