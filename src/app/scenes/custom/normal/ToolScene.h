#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/core/casts/VeskCast.h"
#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::scenes::custom::normal {

// A tool screen's scene under "custom": step 2, its edit type, zoom back to standby, the
// header's back and OK on, and its cast added on load and removed on unload. It unloads
// completely before the next scene loads.
class ToolScene : public core::scenes::VeskSceneObject {
 public:
  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

  const std::shared_ptr<core::casts::VeskCast>& cast() const { return _cast; }

 protected:
  ToolScene(std::string name, std::string editType, std::function<std::shared_ptr<core::casts::VeskCast>()> makeCast);

 private:
  std::string _editType;
  std::function<std::shared_ptr<core::casts::VeskCast>()> _makeCast;
  std::shared_ptr<core::casts::VeskCast> _cast;
};

}  // namespace vesk::scenes::custom::normal
