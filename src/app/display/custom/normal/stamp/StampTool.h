/*
 * Declares a tool bar with a fixed life cycle: construct, init, then presses, then dispose.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/command/Command.h"
#include "app/framework/models/AbstractModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::normal::stamp {

// The stamp screen's tool bar: stamp, eraser, clear all and the colour swatch of the stamp
// model's own palette.
class StampTool : public core::display::DisposableSprite {
 public:
  StampTool();
  ~StampTool() override;

  void init() override;
  void dispose() override;
  framework::command::CommandPtr getHideTween();
  void open() {}

  const runtime::artwork::ArtworkClipPtr& asset() const { return _asset; }
  const runtime::artwork::ArtworkClipPtr& stampIcon() const { return _stampIcon; }
  // Also callable without a mouse event; the number is 0 for stamp, 1 for eraser, 2 for clear all
  // and 3 for colour. Needs init first.
  void press(int button);

 private:
  void onMode();
  void onColor();
  void onStamp();
  std::shared_ptr<runtime::display::DisplayObject> button(int index) const;
  void listen(bool on);

  // Null until init, and kept after dispose.
  runtime::artwork::ArtworkClipPtr _asset;
  runtime::artwork::ArtworkClipPtr _stampIcon;
  std::vector<runtime::events::Listener> _buttonListeners;
  framework::models::Handler _modeHandler, _colorHandler, _stampHandler, _hideHandler, _showHandler;
  // True while the five handlers are registered; only listen changes it.
  bool _listening = false;
};

}  // namespace vesk::display::custom::normal::stamp
