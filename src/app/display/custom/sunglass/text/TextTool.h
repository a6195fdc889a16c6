#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/command/Command.h"
#include "app/framework/models/AbstractModel.h"
#include "app/framework/models/Subscriptions.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::sunglass::text {

// The lens text's bar: a sample of the current font, the font sheet, reset and close. The
// cast says what reset and close do.
class TextTool : public core::display::DisposableSprite {
 public:
  static constexpr const char* BUTTONS[3] = {"_fontButton", "_reflesh", "_close"};

  TextTool();
  ~TextTool() override;

  void init() override;
  void dispose() override;
  framework::command::CommandPtr getHideTween();

  std::shared_ptr<runtime::display::DisplayObject> child(const char* name) const { return _asset->child(name); }
  void press(int index);

  std::function<void()> onReflesh;
  std::function<void()> onClose;

 private:
  void listen(bool on);
  void onFont();
  void onColor();
  void bounce(const char* name);

  runtime::artwork::ArtworkClipPtr _asset;
  std::vector<runtime::events::Listener> _buttonListeners;
  framework::models::Handler _fontHandler, _colorHandler, _hideHandler, _showHandler;
  framework::models::Subscriptions _subscriptions;
};

}  // namespace vesk::display::custom::sunglass::text
