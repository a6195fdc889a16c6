#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/command/Command.h"
#include "app/framework/models/Model.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::normal::pattern {

class TexturePanel;
class ColorPatternPanel;

// The texture tool bar: the texture button, which opens the texture sheet, and the colour disc,
// which opens the colour-set sheet. It shows the current texture and the turned colours.
class PatternTool : public core::display::DisposableSprite {
 public:
  static constexpr double TEXTURE_SIZE = 119;
  static constexpr double DISC_SIZE = 154;

  PatternTool();
  ~PatternTool() override;

  void init() override;
  void dispose() override;
  // Opens the texture sheet on the texture model: a tapped texture becomes the current one.
  // The texture tutorial opens the same sheet.
  static void open();
  // Opens the colour-set sheet.
  void openColors();
  framework::command::CommandPtr getHideTween();

  const runtime::artwork::ArtworkClipPtr& asset() const { return _asset; }
  const runtime::artwork::ArtworkClipPtr& textureIcon() const { return _textureIcon; }
  std::shared_ptr<runtime::display::DisplayObject> textureButton() const;
  std::shared_ptr<runtime::display::DisplayObject> disc() const;
  void pressTexture();
  void pressDisc();

 private:
  void showState();
  void listen(bool on);

  runtime::artwork::ArtworkClipPtr _asset;
  runtime::artwork::ArtworkClipPtr _textureIcon;
  runtime::events::Listener _textureListener, _discListener;
  framework::models::Handler _updateHandler, _hideHandler, _showHandler;
  std::weak_ptr<framework::models::Model> _listenedTexture, _listenedView3d;
};

}  // namespace vesk::display::custom::normal::pattern
