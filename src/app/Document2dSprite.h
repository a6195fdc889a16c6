#pragma once

#include <memory>
#include <vector>

#include "app/framework/models/AbstractModel.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/events/TouchEvent.h"

namespace vesk::framework::command {
class Command;
}
namespace vesk::display {
class HeaderCast;
class ViewDeckSprite;
}  // namespace vesk::display
namespace vesk::models::custom::view3d {
class View3dModel;
}

namespace vesk {

// The root of the 2D layer. It holds the app back behind the terms of use until they are
// accepted once, then puts the scene tree on the 2D stage, adds the header, wires the view
// deck and goes to "mode". It also turns and pinches the active 3D preview between a
// preview's show animation and its next hide animation.
class Document2dSprite : public runtime::display::Sprite {
 public:
  static constexpr const char* TERMS_FILE = "terms";
  // Below this y a one-finger drag on the eyeglass part index belongs to the list.
  static constexpr double PART_INDEX_TOUCH_LIMIT = 943;

  Document2dSprite();
  ~Document2dSprite() override;

  // Drops the start-up commands still waiting (for a page that never came): they hold this
  // sprite as their parent, so its owner calls this when the app ends.
  void dispose();

  bool previewTouchOn() const { return _touchOn; }
  const std::shared_ptr<display::HeaderCast>& header() const { return _header; }
  const std::shared_ptr<display::ViewDeckSprite>& viewDeck() const { return _viewDeck; }
  bool scenesStarted() const { return _started; }

  // The preview touch and its per-frame step, on the active preview model (also for tests).
  void handleTouch(const runtime::events::TouchEvent& event);
  void previewFrame();

 private:
  void onAddedToStage();
  void startScenes();
  void onViewDeckUpdate();
  void setPreviewTouch(bool on);
  std::vector<std::shared_ptr<models::custom::view3d::View3dModel>> previews() const;

  std::shared_ptr<display::HeaderCast> _header;
  std::shared_ptr<display::ViewDeckSprite> _viewDeck;
  std::shared_ptr<runtime::display::DisplayObject> _scenePanel;
  std::shared_ptr<framework::command::Command> _termsCommand, _headerCommand;
  runtime::events::Listener _addedListener, _touchListener, _frameListener, _keyListener;
  framework::models::Handler _deckHandler, _showCompleteHandler, _hideStartHandler;
  std::weak_ptr<runtime::events::EventDispatcher> _stage2d;
  std::shared_ptr<int> _life = std::make_shared<int>(0);
  bool _touchOn = false;
  bool _started = false;
  bool _gated = false;
};

}  // namespace vesk
