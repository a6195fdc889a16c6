#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/command/Command.h"
#include "app/framework/models/AbstractModel.h"
#include "app/framework/models/Subscriptions.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::normal::panel {
class ColorPanel;
class FontPanel;
}  // namespace vesk::display::custom::normal::panel

namespace vesk::display::custom::normal::text {

// The text screen's tool bar: the colour button tinted with the text colour, a sample of the
// current font and the font button, with the colour and font sheets they open.
class TextTool : public core::display::DisposableSprite {
 public:
  TextTool();
  ~TextTool() override;

  void init() override;
  void dispose() override;
  framework::command::CommandPtr getHideTween();

  const runtime::artwork::ArtworkClipPtr& asset() const { return _asset; }
  const std::shared_ptr<panel::ColorPanel>& colorPanel() const { return _colorPanel; }
  const std::shared_ptr<panel::FontPanel>& fontPanel() const { return _fontPanel; }
  void pressColor();
  void pressFont();

  // The sample label's size by font.
  static double labelSizeOf(const std::string& font);

 private:
  void onColor();
  void onFont();
  void listen(bool on);

  runtime::artwork::ArtworkClipPtr _asset;
  std::shared_ptr<panel::ColorPanel> _colorPanel;
  std::shared_ptr<panel::FontPanel> _fontPanel;
  runtime::events::Listener _colorListener, _fontListener;
  framework::models::Handler _colorHandler, _fontHandler, _hideHandler, _showHandler;
  framework::models::Subscriptions _subscriptions;
};

}  // namespace vesk::display::custom::normal::text
