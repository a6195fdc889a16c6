#pragma once

#include <memory>
#include <vector>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/command/Command.h"
#include "app/framework/models/AbstractModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::normal::panel {
class ColorPanel;
}

namespace vesk::display::custom::normal::paint {

// The paint screen's tool bar: pen or stamp, fill, eraser, clear all and the colour swatch,
// with the pen and colour sheets they open. Made for one visit; leaving puts the mode back
// to the pen.
class PaintTool : public core::display::DisposableSprite {
 public:
  PaintTool();
  ~PaintTool() override;

  void init() override;
  void dispose() override;
  framework::command::CommandPtr getHideTween();
  // Opens the colour sheet.
  void open();

  const runtime::artwork::ArtworkClipPtr& asset() const { return _asset; }
  const runtime::artwork::ArtworkClipPtr& penIcon() const { return _penIcon; }
  const std::shared_ptr<panel::ColorPanel>& colorPanel() const { return _colorPanel; }
  void press(int button);
  // Fills the paint layer with the palette colour, opaque.
  static void fill();

 private:
  void onMode();
  void onColor();
  void onPattern();
  void showPenIcon();
  void bounce(const std::shared_ptr<runtime::display::DisplayObject>& item, double from, double to);
  std::shared_ptr<runtime::display::DisplayObject> button(int index) const;
  void listen(bool on);

  runtime::artwork::ArtworkClipPtr _asset;
  runtime::artwork::ArtworkClipPtr _penIcon;
  std::shared_ptr<panel::ColorPanel> _colorPanel;
  std::vector<runtime::events::Listener> _buttonListeners;
  framework::models::Handler _modeHandler, _colorHandler, _patternHandler, _hideHandler, _showHandler;
  bool _listening = false;
};

}  // namespace vesk::display::custom::normal::paint
