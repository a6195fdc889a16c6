#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/core/scenes/VeskSceneObject.h"
#include "runtime/display/DisplayObject.h"

namespace vesk::scenes::custom {

class CustomCast;

// The eyeglass editor scene "custom": owns, while the customer stays in it, the canvas
// container and the tool UI layer on the classic list, the editor cast with its controls,
// the header buttons and the active 3D model. Its child scenes are the tools.
class CustomScene : public core::scenes::VeskSceneObject {
 public:
  CustomScene();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

  const std::shared_ptr<CustomCast>& cast() const { return _cast; }

  // The tool canvas shown for a destination path ("custom/paint" ...), prepared for showing;
  // null for a path whose tool attaches its own. The tools' canvases are reached through it.
  static std::function<std::shared_ptr<runtime::display::DisplayObject>(const std::string& path)> canvasForPath;

 protected:
  CustomScene(std::string name, bool sunglass);
  bool isSunglass() const { return _sunglass; }

 private:
  framework::command::CommandPtr loadDefaultFrameCommand();

  bool _sunglass;
  std::shared_ptr<CustomCast> _cast;
};

}  // namespace vesk::scenes::custom
