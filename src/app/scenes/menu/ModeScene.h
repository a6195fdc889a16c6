#pragma once

#include <memory>

#include "app/core/scenes/VeskSceneObject.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::scenes::menu {

// The first choice, scene "mode": eyeglasses or sunglasses, the two halves of one piece of
// artwork on the classic list. A choice sets the design mode and goes to its title screen; on
// the way out the first-run swipe tutorial of that mode holds the road until it is closed.
class ModeScene : public core::scenes::VeskSceneObject {
 public:
  static constexpr const char* TUTORIAL_GLASSES_COMPLETE = "tutorial_glasses_complete";
  static constexpr const char* TUTORIAL_SUNGLASSES_COMPLETE = "tutorial_sunglasses_complete";

  ModeScene();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

  // Made on the first visit and kept for the run.
  const std::shared_ptr<runtime::artwork::ArtworkClip>& asset() const { return _asset; }

  // The scale that fits the artwork between the header and the bottom of a stage (device
  // pixels), never wider than the stage.
  static double assetScale(double stageWidth, double stageHeight, double headerHeight, double contentScale);

 private:
  void makeAsset();
  void placeAsset();
  void clickHandler(const std::shared_ptr<runtime::display::DisplayObject>& part, bool sunglass);
  framework::command::CommandPtr tutorialCommand();

  std::shared_ptr<runtime::artwork::ArtworkClip> _asset;
  runtime::events::Listener _normalListener, _sunglassListener;
};

}  // namespace vesk::scenes::menu
