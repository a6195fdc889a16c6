#pragma once

#include <memory>

#include "app/core/casts/VeskCast.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::display::custom::normal::pattern {
class PatternTool;
}

namespace vesk::models::custom {
class CustomModel;
}
namespace vesk::models::custom::normal {
class TextureModel;
}

namespace vesk::casts::custom::normal::pattern {

// The texture screen: records the texture for the edit part and composes the band into the
// working print on OK, composes on the 3D preview, and rebuilds the canvas on every new tile.
// Coming back from the effect menu takes the last recorded texture out again.
class PatternCast : public core::casts::VeskCast {
 public:
  PatternCast();
  ~PatternCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::shared_ptr<display::custom::normal::pattern::PatternTool>& tool() const { return _tool; }
  void compose();

 private:
  void rebuild();
  void listen();
  void stopListening();

  std::shared_ptr<display::custom::normal::pattern::PatternTool> _tool;
  framework::models::Handler _composeHandler, _updateHandler;
  // What was listened to, so a cast outliving the models lets go safely.
  std::weak_ptr<models::custom::CustomModel> _listenedCustom;
  std::weak_ptr<models::custom::normal::TextureModel> _listenedTexture;
};

}  // namespace vesk::casts::custom::normal::pattern
