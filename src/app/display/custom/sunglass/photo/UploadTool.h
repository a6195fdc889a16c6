#pragma once

#include <memory>
#include <vector>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/command/Command.h"
#include "app/framework/models/AbstractModel.h"
#include "app/framework/models/Subscriptions.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::sunglass::photo {

// The lens photo's bar: pick a photo, reset, the copy panel (after a confirmation) and close.
// Buttons act on the press.
class UploadTool : public core::display::DisposableSprite {
 public:
  static constexpr const char* BUTTONS[4] = {"_upload", "_reset", "_refrect", "_close"};

  UploadTool();
  ~UploadTool() override;

  void init() override;
  void dispose() override;
  // Takes the photo off the canvas, empties the model and the temp layer, then hides.
  framework::command::CommandPtr getHideTween();

  std::shared_ptr<runtime::display::DisplayObject> button(int index) const;
  void press(int index);

 private:
  void listen(bool on);

  runtime::artwork::ArtworkClipPtr _asset;
  std::vector<runtime::events::Listener> _buttonListeners;
  framework::models::Handler _stateHandler;
  framework::models::Subscriptions _subscriptions;
};

}  // namespace vesk::display::custom::sunglass::photo
